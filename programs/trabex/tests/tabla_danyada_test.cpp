// TRABEX out of a test run on the example job whose installed flat-slab
// bottom table is damaged on the drive (cut short, then overwritten with
// bytes no table has): the read error box naming the file shows where the
// table is read (the new job's defaults at the start and again when the
// floor program takes its job back, the comparison of the job's tables
// when the column-entry mode is entered), the user answers each and the
// program goes on: the mode is left, the program ends with 0, the job keeps
// its own table (number, title and entries) and the damaged file is left as
// it was.  Headless and on X11.  The intact file is the control.  A session
// that leaves the first box unanswered stalls there and ends with the
// replay's stall end (1), where the refused read took that end for its own
// and the program went on without its session, waiting for input (3).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "obra.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "tabfich.h"
#include "tablas.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

class TrabexTablaDanyada : public UnidadEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    struct Tabla {
        bool leida = false;
        uint16_t numero = 0;
        std::string titulo;
        uint16_t entradas = 0;
        std::filesystem::path instalada;
    };
    Tabla tabla_de_la_obra()
    {
        Tabla t;
        con_obra_ejemplo([&](obra_t &o) {
            const tabla_armado_t *x = o.datosRes.tablaLosasInf;
            if (x == NULL || x->numTabla >= TAB_MAX_TABLAS) return;
            t.leida = true;
            t.numero = x->numTabla;
            t.titulo = x->nombre != NULL ? x->nombre : "";
            t.entradas = x->numEntradas;
            char *n = tabf_nombre_fichero(TABLA_LOSAS, 'I', 0, x->numTabla, o.normaHorm, x->diametros.serie, 0);
            t.instalada = prueba_ruta_en_unidad(unidad, n);
            cad_libera(n);
        });
        return t;
    }
};

TEST_P(TrabexTablaDanyada, LaObraSigueConSuTablaTrasElAviso)
{
    VENTANAS_DE_SESION(GetParam());
    const Tabla antes = tabla_de_la_obra();
    ASSERT_TRUE(antes.leida);
    ASSERT_TRUE(std::filesystem::exists(antes.instalada)) << antes.instalada;
    const std::string original = UnidadPrueba::lee(antes.instalada);
    const std::string cortada = original.substr(0, original.size() / 2);
    struct Caso {
        const char *nombre;
        std::string contenido;
        bool responde;   // the session answers the read error boxes
        int codigo;
    } casos[] = {{"intacta", original, true, 0},
                 {"cortada", cortada, true, 0},
                 {"basura", std::string(original.size(), '\xFF'), true, 0},
                 {"cortada sin responder", cortada, false, 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        UnidadPrueba::escribe(antes.instalada, c.contenido);
        const bool danyada = c.contenido != original && c.responde;
        GuionSesion g;
        g.clic_aceptar(5000);                        // the start notice
        if (danyada) g.clic_aceptar(-1);             // the read error box of the new job's defaults
        g.registro(en_menu(0)).menu(3, 312);
        if (danyada) g.clic_aceptar(-1).clic_aceptar(-1);   // twice when the mode compares the job's tables
        g.registro(en_menu(0)).menu(30, 745);
        if (danyada) g.clic_aceptar(-1);             // and when the floor program takes its job back
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERRORES.LST"));
        EntornoPrueba entorno("VELKTEST", nullptr);
        const char *const errores = "\\usr\\VELK\\BRALDEN\\ERRORES.LST";
        ResultadoSesion r = prueba_ejecuta_programa(
            unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", "/G:2"}, {errores}, GetParam());
        EXPECT_EQ(r.codigo, c.codigo) << r.ficheros[errores] << UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log"));
        const Tabla despues = tabla_de_la_obra();
        EXPECT_TRUE(despues.leida);
        EXPECT_EQ(despues.numero, antes.numero);
        EXPECT_EQ(despues.titulo, antes.titulo);
        EXPECT_EQ(despues.entradas, antes.entradas);
        EXPECT_TRUE(UnidadPrueba::lee(antes.instalada) == c.contenido);
    }
    UnidadPrueba::escribe(antes.instalada, original);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexTablaDanyada, ::testing::Values("headless", "x11"));

}  // namespace
