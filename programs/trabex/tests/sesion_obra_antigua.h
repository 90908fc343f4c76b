// sesion_obra_antigua.h - what the TRABEX sessions that bring an old job
// over from the archive share: the old job (two groups of one floor each,
// two columns), the drive's archive folder, and the session that takes the
// floor mode's old-job row (menu 0 row 1), accepts the job in the archive
// list (710) and, when it is imported, its general data (4113), leaves the
// column-entry mode and ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "dgdatgen.h"
#include "dgobrasd.h"
#include "prueba_obra_antigua.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"

// The archive lists the jobs whose names end in "SD".
inline prueba_obra_antigua_t obra_vieja_de_dos_pilares(const char *nombre, const char *titulo)
{
    prueba_obra_antigua_t o;
    o.nombre = nombre;
    o.titulo_1 = titulo;
    o.grupos = {{"", 1, 0.0, 2.0, 1.0}, {"", 1, 0.0, 1.0, 1.0}};
    o.plantas = {{"Baja", 3.5, 10.0, 10.0}, {"Cubierta", 3.0, 10.0, 10.0}};
    o.pilares = {{"P1", 0.0, 0.0, 0, 2, 0, 0, 0, 'C', 0, {{30, 30}, {30, 30}}},
                 {"P2", 6.0, 0.0, 0, 2, 0, 0, 0, 'C', 0, {{40, 40}, {40, 40}}}};
    return o;
}

class SesionObraAntigua : public SesionEjemplo {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/ARCHIVO"));
    }
    static GuionSesion guion(bool importada)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(1, 235).clic_aceptar(DGOBRASD_DIALOGO);
        if (importada) {
            g.clic_aceptar(DGDATGEN_DIALOGO);
            g.registro(en_menu(0)).menu(30, 745);
        }
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};
