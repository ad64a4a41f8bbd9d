// Included before terrain.vert and terrain.frag for the ground near the eye: the fragments work
// out the grain there. The program without it draws the rest of the ground.
#define TERRAIN_GRAIN
