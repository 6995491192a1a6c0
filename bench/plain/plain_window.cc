/* The plain SDL2 program the game is measured against: a window showing one picture (the title
 * screen the game drew), drawn again only when the window asks for it, and the least a frame can
 * cost: one full-window texture copied and presented.
 *
 *   plain_window PICTURE.png [WIDTHxHEIGHT] [SECONDS]
 *
 * Prints "[Render] first frame shown" on stderr once the picture is on screen, then waits for
 * events for SECONDS (default 20) and exits. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: plain_window PICTURE.png [WIDTHxHEIGHT] [SECONDS]\n");
    return 2;
  }
  int width = 1280, height = 768, seconds = 20;
  if (argc > 2 && sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
  if (argc > 3) seconds = atoi(argv[3]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        width, height, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!window || !renderer) return 1;
  SDL_Surface* picture = IMG_Load(argv[1]);
  if (!picture) return 1;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_FreeSurface(picture);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  int shown = 0;
  const Uint64 end = SDL_GetTicks64() + (Uint64)seconds * 1000;
  int redraw = 1;
  while (SDL_GetTicks64() < end) {
    if (redraw) {
      SDL_RenderCopy(renderer, texture, NULL, NULL);
      SDL_RenderPresent(renderer);
      redraw = 0;
      if (!shown) {
        Uint32 pixel = 0;
        SDL_Rect one = {0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        fprintf(stderr, "[Render] first frame shown\n");
        shown = 1;
      }
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 100)) {
      if (e.type == SDL_QUIT) break;
      if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                        e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        redraw = 1;
    }
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
