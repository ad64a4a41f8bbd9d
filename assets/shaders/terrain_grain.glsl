// Included before terrain.vert and terrain.frag for the ground near the eye: the fragments read
// the grain of the detail texture there. The program without it draws the rest of the ground.
#define TERRAIN_GRAIN
