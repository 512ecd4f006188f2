#pragma once

namespace sandlark {

class SimBody;
class Simulation;

/// After a step: if the body was fast enough to skip over something, takes it back to where it first touched.
/// It keeps its velocity, and the next step solves that contact like any other.
void StopTunnelling(const Simulation& simulation, SimBody& body);

}  // namespace sandlark
