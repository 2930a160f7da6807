/*
 * Stores an atlas's size and image file name; a null name becomes an empty string.
 */
#include "platform/magic/MP_Atlas.h"

MP_KitManager* MP_Atlas::manager = nullptr;

MP_Atlas::MP_Atlas(int width, int height, const char* file) : m_width(width), m_height(height), m_file(file ? file : "")
{}
