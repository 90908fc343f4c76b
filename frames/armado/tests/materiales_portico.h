// materiales_portico.h - the fixture of the frame tests that need the
// suite's materials: each test on its own drive with the build's CONFIG
// folder, the materials of concrete code 1 read at the start and freed at
// the end (the bars' diameters and anchorage minima).
#pragma once

#include <filesystem>

#include "datmater.h"
#include "prueba_informes.h"

class PruebaMaterialesPortico : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        unidad.copia_config(VELK_UNIDAD_CONSTRUIDA);
        dmater_libera();
        dmater_lee_datmater(1, 1);
    }
    void TearDown() override
    {
        dmater_libera();
        PruebaCajas::TearDown();
    }
};
