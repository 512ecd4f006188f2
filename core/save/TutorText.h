/*
 * Spells the tutorial flags as constants, so that callers need not type the names by hand.
 */
#pragma once

namespace sandlark::core {

/// The names of the tutorial's steps, as `SandboxData::SetStepData` takes them.
struct TutorText {
    // Each text must match a flag listed in `SandboxData::DescribeTutorial`. After a rename on one
    // side only, `SetStepData` finds nothing and silently sets nothing.
    static constexpr const char* FirstStep = "FirstStep";
    static constexpr const char* SecondStep = "SecondStep";
    static constexpr const char* ThirdStep = "ThirdStep";
    static constexpr const char* FourthStep = "FourthStep";
    static constexpr const char* FifthStep = "FifthStep";
    static constexpr const char* SixthStep = "SixthStep";
    static constexpr const char* SeventhStep = "SeventhStep";
    static constexpr const char* EighthStep = "EighthStep";
    static constexpr const char* NinthStep = "NinthStep";
    static constexpr const char* TenthStep = "TenthStep";
    static constexpr const char* TutorialDone = "TutorialDone";
};

}  // namespace sandlark::core
