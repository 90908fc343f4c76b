// The search marks on the plan, from TRABEX: on the example job the
// column-entry mode's column row runs its search by reference (option 9)
// and the grid's first name is chosen.  The picture taken while the
// search shows its marks (the build of the program that pictures them)
// shows the column of that reference in its marked colour with its circle
// around it, and every other column as a run without the search shows
// it.  The search then ended (the second button, the dialog cancelled at
// the next event, the option list closed) and the window closed, the last
// picture is that of the run without the search.  Headless and on an X
// server.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "buscapil.h"
#include "buscapil_marcas.h"
#include "cotas.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "ventanas_sesion.h"

namespace {

struct Pilar {
    std::string ref;
    double x = 0, y = 0, radio = 0;
};

class TrabexMarcasBusqueda : public SesionEjemplo {
protected:
    // The job's columns with their search circles (before the margin) and
    // the first name of the search's list.
    std::vector<Pilar> pilares;
    std::string primero;
    void lee_obra()
    {
        ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
            char **nombres = nullptr;
            uint16_t n = 0;
            buscapil_nombres(&o, &nombres, &n);
            if (n > 0) primero = nombres[0];
            buscapil_libera_nombres(nombres, n);
            for (uint16_t i = 0; i < o.numPilares; i++) {
                Pilar p;
                p.ref = o.pilar[i].ref != NULL ? o.pilar[i].ref : "";
                double cx = 0, cy = 0;
                buscapil_circulo_de_pilar(&o, i, o.pilar[i].primeraPlanta, &cx, &cy, &p.radio);
                cota_xy_punto(o.pilar[i].punto, &o.puntos->PunBase, &p.x, &p.y);
                pilares.push_back(p);
            }
        }));
    }

    // Into the mode; with the search, its first name chosen, a pointer
    // move (the marks shown meanwhile), the second button, the dialog
    // cancelled at the next event and the option list closed; the window
    // closed.
    static GuionSesion guion(bool busca)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        if (busca) {
            g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 8);
            g.clic_item(BUSCAPIL_DIALOGO, 5);   // the first name: accepted at once
            g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2');
            g.puntero_en_planta(5.0, 6.0).clic_cancelar(BUSCAPIL_DIALOGO).clic_aceptar(-1);
        }
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }

    ResultadoSesion corre_programa(const GuionSesion &g, const char *programa, const char *ventanas)
    {
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        for (const char *f : {"SESIONES/DATOS/CAPTURA1.PNG", "SESIONES/DATOS/MARCAS.PNG"})
            std::filesystem::remove(unidad.en(f));
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon(CONF_CAPTURA, "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", programa, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES, CONF_CAPTURA_ZONAS, CONF_CAPTURA_PNG,
                                        PRUEBA_CAPTURA_MARCAS_ZONAS},
                                       ventanas);
    }

    void comprueba_corrida(ResultadoSesion &r)
    {
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    }
    // The rightmost piece of a column's search circle, 20 pixels beyond
    // its section's half diagonal.
    static bool anillo(const CapturaPlano &p, const Pilar &q)
    {
        const double ppm = p.pixeles_metro();
        return p.tinta(q.x + q.radio + 20.0 / ppm, q.y, 1.5 / ppm);
    }

    void compara(const char *ventanas)
    {
        lee_obra();
        ASSERT_GE(pilares.size(), 2u);
        ASSERT_FALSE(primero.empty());
        ResultadoSesion r0 = corre_programa(guion(false), TRABEX_PROGRAMA, ventanas);
        comprueba_corrida(r0);
        ResultadoSesion r1 = corre_programa(guion(true), TRABEX_CAPTURAS, ventanas);
        comprueba_corrida(r1);
        ASSERT_FALSE(r1.ficheros[PRUEBA_CAPTURA_MARCAS_ZONAS].empty()) << "no picture while the marks show";
        const CapturaPlano sin(r0), acabada(r1);
        const CapturaPlano marcas(r1.ficheros[PRUEBA_CAPTURA_MARCAS_ZONAS], PRUEBA_CAPTURA_MARCAS_PNG);
        ASSERT_TRUE(sin.leida());
        ASSERT_TRUE(acabada.leida());
        ASSERT_TRUE(marcas.leida());
        // while the marks show (the dimension points hidden by the tool):
        // the column found in a colour no other column has, its circle
        // around it and none around another
        std::set<uint32_t> otros, buscado;
        int buscados = 0;
        for (const Pilar &q : pilares) {
            SCOPED_TRACE(q.ref);
            EXPECT_TRUE(marcas.tinta(q.x, q.y, q.radio)) << "on the plan";
            const std::vector<uint32_t> z = marcas.zona(q.x, q.y, q.radio);
            if (q.ref == primero) {
                buscados++;
                buscado.insert(z.begin(), z.end());
                EXPECT_TRUE(anillo(marcas, q)) << "its circle";
            } else {
                otros.insert(z.begin(), z.end());
                EXPECT_FALSE(anillo(marcas, q)) << "a circle around a column not found";
            }
            // the search over, the plan is as it was before it
            EXPECT_EQ(acabada.zona(q.x, q.y, q.radio), sin.zona(q.x, q.y, q.radio)) << "left marked";
            const double m = (q.radio + 20.0 / sin.pixeles_metro());
            EXPECT_EQ(acabada.zona(q.x + m, q.y, 2.0 / sin.pixeles_metro()), sin.zona(q.x + m, q.y, 2.0 / sin.pixeles_metro()))
                << "a circle left";
        }
        EXPECT_EQ(buscados, 1) << primero;
        bool propio = false;
        for (uint32_t c : buscado) propio |= otros.count(c) == 0;
        EXPECT_TRUE(propio) << "the column found in its marked colour";
    }
};

TEST_F(TrabexMarcasBusqueda, LaBusquedaMarcaLoQueEncuentraYLoDesmarcaAlAcabar) { compara("headless"); }

TEST_F(TrabexMarcasBusqueda, LaBusquedaMarcaLoQueEncuentraYLoDesmarcaAlAcabarEnX11)
{
    VENTANAS_DE_SESION("x11");
    compara("x11");
}

}  // namespace
