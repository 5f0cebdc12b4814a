/*
 * Passes `scenes::StartApp` to `app::Main` and exits with its status.
 */
#include "app/app.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) { return app::Main(argc, argv, scenes::StartApp); }
