// prueba_hojas_pilares.h - the job of the column drawings' fixture set up
// for a test that draws sheets of it: the plot fonts and the layer tables
// installed, the job named only for its temporary folder (clave.TMP), and
// everything freed on teardown.
#pragma once

#include <filesystem>
#include <string>

#include "descapa.h"
#include "obra.h"
#include "prueba_fuentes.h"
#include "prueba_obra.h"
#include "prueba_pilares_dibujo.h"
#include "velkstr.h"

class PruebaHojasPilares : public PruebaObra {
protected:
    explicit PruebaHojasPilares(std::string clave) : clave_(std::move(clave)) {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());
        capa_registra_servicios();
        obra_crea(&o, CIERTO, FALSO);
        f = prueba_pilares_dibujo(&o);
        o.nombre = cad_duplica(("/usr/VELK/" + clave_ + ".Q8E").c_str());
        std::filesystem::create_directories(unidad.en("usr/VELK/" + clave_ + ".TMP"));
    }
    void TearDown() override
    {
        obra_libera_resultados_pilares_y_pantallas(&o);
        cad_libera(o.nombre);
        o.nombre = NULL;
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    obra_t o{};
    prueba_pilares_dibujo_t f{};

private:
    std::string clave_;
};
