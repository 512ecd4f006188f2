/*
 * Owns the SDL window with its renderer and textures, and draws the engine's frames into it.
 * Window forwards to Output, which is also the TextureStore handed to the Renderer: the batches of
 * a draw list name textures by the numbers they were created under here. Draw and SavePng share
 * Render and differ in what follows, showing the frame or reading it back. Failures of the display
 * are thrown as DisplayError with SDL's own text.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/art/Picture.h"
#include "engine/host/WindowManager.h"
#include "engine/render/Renderer.h"

namespace sandlark {
namespace {

constexpr int IconSize = 128;

// The overload is chosen by the handle's type, so one deleter serves every SDL object owned here.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

// SDL keeps only its latest error text, so call this before another failing SDL call can replace
// it.
void Check(bool succeeded, const char* problem) {
    if (!succeeded) throw DisplayError(std::string(problem) + ": " + SDL_GetError());
}

/// Borrows the pixels.
Owned<SDL_Surface> SurfaceOver(Pixels& pixels) {
    // SDL neither copies nor frees these pixels, so they must outlive the surface. The rows are
    // packed, which makes the pitch the width times the size of a texel.
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(pixels.texels.data(), pixels.width, pixels.height, 32,
                                                                 pixels.width * sizeof(Texel), SDL_PIXELFORMAT_RGBA32));
}

/// Keeps SDL's video running.
class Video {
public:
    explicit Video(bool offscreen) {
        // SDL picks its driver while it starts, so the hint has to be set before. It is reset
        // before Check can throw, or a later window would be forced off screen as well.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        Check(started, "there is no usable display");

        // Without a display SDL falls back to drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
            // The destructor does not run for a constructor that throws, so the subsystem is shut
            // down by hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw DisplayError("there is no usable display: start the game from a desktop (X11 or Wayland)");
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

class Window::Output final : public TextureStore {
public:
    explicit Output(const WindowOptions& options) : _video(options.offscreen) {
        const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags | SDL_WINDOW_OPENGL));
        // If this or a later check throws, the members made so far are destroyed, and with them
        // the window and SDL's video.
        Check(_window != nullptr, "the display cannot open an OpenGL window");
        _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED));
        Check(_renderer != nullptr, "the display cannot draw with OpenGL");
        _canFillScreen = CanFillScreen(Handle());
    }

    SDL_Window* Handle() const { return _window.get(); }

    // A window placed by hand carries no fullscreen flag in SDL; its remembered place tells
    // instead.
    bool IsFullscreen() const { return _windowed || (SDL_GetWindowFlags(Handle()) & SDL_WINDOW_FULLSCREEN) != 0; }

    void SetFullscreen(bool fullscreen) {
        if (_canFillScreen) {
            // Only a real change gets through to PlaceByHand. Filling twice would overwrite the
            // remembered place with the whole display, and leaving twice would read an empty
            // optional.
            SDL_SetWindowFullscreen(Handle(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        } else if (fullscreen != _windowed.has_value()) {
            PlaceByHand(fullscreen);
        }
    }

    SDL_Renderer* Target() const { return _renderer.get(); }

    void Render(DrawQuality quality) {
        auto& renderer = SystemOf<Renderer>();
        // The first frame does this, not the constructor, because the window may be made before
        // the engine. This output starts with no textures, so a number the renderer remembered
        // from another one would not be found below.
        if (std::exchange(_isNew, false)) {
            renderer.ForgetTextures();
            Pixels icon = Sprite::Load("icon").Source().RasteriseWhole(IconSize, IconSize);
            // SDL keeps its own copy of the icon, so the pixels and the surface over them may go
            // at once.
            SDL_SetWindowIcon(Handle(), SurfaceOver(icon).get());
        }
        const DrawList& list = renderer.BuildFrame(this, quality);

        const Texel background = Texel::Of(list.background.WithAlpha(1));
        SDL_SetRenderDrawColor(Target(), background.r, background.g, background.b, background.a);
        SDL_RenderClear(Target());
        for (const DrawList::Batch& batch : list.batches) {
            // SDL reads position, colour and texture coordinates from the same interleaved
            // vertices, stepping by the size of one. Indices count from the batch's own first
            // vertex: with firstVertex 40, index 2 means vertex 42 of the list.
            const DrawList::Vertex& first = list.vertices[batch.firstVertex];
            constexpr int Stride = sizeof first;
            Check(SDL_RenderGeometryRaw(Target(), _textures.at(batch.texture).get(), &first.position.x, Stride,
                                        reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                                        batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount,
                                        sizeof(int)) == 0,
                  "drawing failed");
        }
    }

private:
    void Create(int texture, int width, int height, Filter filter) override {
        SDL_Texture* made =
            SDL_CreateTexture(Target(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        _textures[texture].reset(made);
        Check(made != nullptr, "the graphics card has no room for a texture");
        // The texels' colours are already multiplied by their alpha, so the source is added whole
        // and only what lies beneath is scaled. Half-transparent red, stored as (0.5, 0, 0, 0.5),
        // over blue gives (0.5, 0, 0.5).
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        SDL_SetTextureBlendMode(made, premultiplied);
        SDL_SetTextureScaleMode(made, filter == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }

    void Write(int texture, int x, int y, const Pixels& pixels) override {
        const SDL_Rect area{x, y, pixels.width, pixels.height};
        SDL_UpdateTexture(_textures.at(texture).get(), &area, pixels.texels.data(), pixels.width * sizeof(Texel));
    }

    void Release(int texture) override { _textures.erase(texture); }

    // Where nothing makes the window fill the screen, it covers its display itself; it has no frame to hide.
    void PlaceByHand(bool fill) {
        SDL_Rect place;
        if (fill) {
            SDL_Rect& windowed = _windowed.emplace();
            SDL_GetWindowPosition(Handle(), &windowed.x, &windowed.y);
            SDL_GetWindowSize(Handle(), &windowed.w, &windowed.h);
            SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(Handle()), &place);
            SDL_RaiseWindow(Handle());
        } else {
            // Taking the place out also empties the optional, so IsFullscreen is false from here
            // on.
            place = *std::exchange(_windowed, std::nullopt);
        }
        SDL_SetWindowPosition(Handle(), place.x, place.y);
        SDL_SetWindowSize(Handle(), place.w, place.h);
    }

    // Members are destroyed from the last to the first, so the order matters: textures go before
    // their renderer, that before its window, and SDL's video stops last.
    Video _video;
    Owned<SDL_Window> _window;
    Owned<SDL_Renderer> _renderer;
    std::map<int, Owned<SDL_Texture>> _textures;
    bool _isNew = true;
    bool _canFillScreen = true;
    /// Where the window was before it was placed over the whole display by hand, for as long as it is.
    std::optional<SDL_Rect> _windowed;
};

Window::Window(const WindowOptions& options) : _output(new Output(options)) {
    if (options.fullscreen) SetFullscreen(true);
}

// Defaulted here because a unique_ptr can only delete Output where its definition is known.
Window::~Window() = default;

SDL_Window* Window::Handle() const {
    return _output->Handle();
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_output->Target(), &width, &height);
    // A side of 0 is given as 1, so that a size from here can be divided by and can hold a
    // picture.
    return Vec2(std::max(width, 1), std::max(height, 1));
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_output->Handle(), &width, &height);
    // SDL counts points from the top left, and a point may cover several pixels. In a window of
    // 1280 by 720 points with 2560 by 1440 pixels, (320, 180) becomes (0.25, 0.75) and then (640,
    // 1080).
    return Vec2{windowPoint.x / width, 1 - windowPoint.y / height} * PixelSize();
}

bool Window::IsShown() const {
    return (SDL_GetWindowFlags(_output->Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool Window::IsFullscreen() const {
    return _output->IsFullscreen();
}

void Window::SetFullscreen(bool fullscreen) {
    _output->SetFullscreen(fullscreen);
}

void Window::Draw() {
    _output->Render(DrawQuality::Timely);
    SDL_RenderPresent(_output->Target());
}

void Window::SavePng(const std::string& path) {
    // The frame is read back without being presented, since a renderer's contents cannot be relied
    // on after that.
    _output->Render(DrawQuality::Best);
    Pixels shot(PixelSize().x, PixelSize().y);
    Check(SDL_RenderReadPixels(_output->Target(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.texels.data(),
                               shot.width * sizeof(Texel)) == 0,
          "the picture cannot be read back");
    // The file is to be opaque, whatever alpha drawing has left in the target.
    for (Texel& texel : shot.texels) texel.a = 255;
    if (IMG_SavePNG(SurfaceOver(shot).get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace sandlark
