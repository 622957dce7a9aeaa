#pragma once

// Destroys every manager and every counter of a game or level and reseeds the
// generator: a fresh game state, as at start-up.
void ResetGameState();
