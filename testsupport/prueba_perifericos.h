// prueba_perifericos.h - an installation's output devices for the tests of
// the plans: the five default sheet formats, a printers profile of two
// virtual printers ("Laser" on LPT1:, "Trazador" on COM1:) named by
// VELK_IMPRESORAS, and the devices file with two printer devices, each with
// its settings file written by the real writer, and a DXF device.
#pragma once

#include <string>

#include "prueba_unidad.h"

// The names of the installed devices, in the file's order.
inline const char *const PRUEBA_PERIFERICOS[] = {"Laser A3", "Plotter", "Fichero DXF"};

// Writes the installation into the drive u (the profile beside the drive's
// root); the settings of printer device i have i + 1 copies.
void prueba_instala_perifericos(UnidadPrueba &u);
// The printers profile's path.
std::string prueba_perfil_impresoras(const UnidadPrueba &u);
