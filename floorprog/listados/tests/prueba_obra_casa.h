// prueba_obra_casa.h - the listings' tests on a floor of a job named
// \OBRAS\CASA.Q8E, its folder made on the test drive, the name given back
// at the end.  Header only.
#pragma once

#include <filesystem>

#include "prueba_planta.h"
#include "vdefobra.h"
#include "velkstr.h"

class PruebaObraCasa : public PruebaPlanta {
protected:
    char *nombre_ = nullptr;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        std::filesystem::create_directories(unidad.en("OBRAS/CASA.RES"));
        nombre_ = cad_duplica("\\OBRAS\\CASA.Q8E");
        vdefObra.nombre = nombre_;
    }
    void TearDown() override
    {
        vdefObra.nombre = nullptr;
        cad_libera(nombre_);
        PruebaPlanta::TearDown();
    }
};
