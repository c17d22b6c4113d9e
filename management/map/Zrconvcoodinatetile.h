#pragma once
// Latitude and longitude to world pixels of the 256-pixel web-mercator tile grid: at zoom z
// the world is 2^z * 256 pixels square, x growing eastwards from the 180th meridian and y
// southwards from the north edge (85.05112878 degrees north). The tile of a pixel is the pixel
// divided by 256.

void LatLonToTilePixel(double latitude, double longitude, int zoom, int& pixelX, int& pixelY);
