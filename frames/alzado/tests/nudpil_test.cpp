// Tests of the column nodes of the elevation: the extents of rectangular
// and circular pieces by fitting code and angle, the polygons against the
// beams' levels, a change of section with its step, a column standing on a
// beam, the drawing (break lines, sides hidden behind the beams) and null
// arguments.  Frames of spans 4 long at level 3, 0.60 deep, at divisor 1.
#include "nudpil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "p_objeto.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "prueba_nudos.h"
#include "prueba_salidas.h"
#include "rectng.h"
#include "velkspy.h"
#include "vplan_primitivas.h"

namespace {

class PilaresAlzado : public PruebaNudos {
protected:
    // The column of the frame's only node, built by the set of frame objects.
    const nudo_pilar_t *arma()
    {
        objetos();
        return arr_GetNumElementos(o->pilares) > 0 ? (const nudo_pilar_t *)arr_GetPuntero(o->pilares, 0) : nullptr;
    }
    struct datos_pilar &pilar() { return p->nudo[p->numNudos - 1].datosPilar; }
    // A second piece above the first (the column goes on through the node).
    void continua(double anchox)
    {
        struct datos_pilar &d = pilar();
        d.existe_abajo = CIERTO;
        d.dz_cambio_seccion = 0.0;
        d.numTramos = 2;
        d.tramo = (struct tramo_pilar *)mem_realloc(d.tramo, 2 * sizeof(struct tramo_pilar));
        d.tramo[1] = d.tramo[0];
        d.tramo[1].sr.anchox = anchox;
    }
};

TEST_F(PilaresAlzado, PiecesExtendByFittingCodeAndAngle)
{
    struct caso {
        const char *nombre;
        int32_t tipo, ajuste;
        double angulo, anchox, anchoy, x1, x2;
    } casos[] = {
        {"centred rectangle", pil_RECT, POS_CENTRO, 0.0, 0.3, 0.5, 3.85, 4.15},
        {"turned 90 degrees shows its other width", pil_RECT, POS_CENTRO, M_PI / 2, 0.3, 0.5, 3.75, 4.25},
        {"turned 45 degrees", pil_RECT, POS_CENTRO, M_PI / 4, 0.4, 0.4, 4.0 - 0.2 * M_SQRT2, 4.0 + 0.2 * M_SQRT2},
        {"code 1 from its reference point on", pil_RECT, 1, 0.0, 0.3, 0.5, 4.0, 4.3},
        {"code 6 towards the origin", pil_RECT, POS_CENDER, 0.0, 0.3, 0.5, 3.7, 4.0},
        {"circle code 6: centre half a diameter before", pil_CIRC, POS_CENDER, 0.0, 0.4, 0.0, 3.6, 4.0},
        {"centred circle", pil_CIRC, POS_CENTRO, 1.0, 0.4, 0.0, 3.8, 4.2},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        portico_nuevo();
        prueba_portico_pilar(p, 1, 0.0, c.anchox, "P1");
        struct datos_pilar &d = pilar();
        d.posicion = c.ajuste;
        d.angulo = c.angulo;
        d.tramo[0].tipoPil = c.tipo;
        d.tramo[0].sr.anchoy = c.anchoy;
        d.tramo[0].sc.diam = c.anchox;
        const nudo_pilar_t *n = arma();
        ASSERT_NE(n, nullptr);
        ASSERT_EQ(arr_GetNumElementos(n->tramos), 1u);
        double x1, x2;
        arr_GetPunto2D(n->tramos, 0, &x1, &x2);
        EXPECT_NEAR(x1, c.x1, 1e-9);
        EXPECT_NEAR(x2, c.x2, 1e-9);
        EXPECT_NEAR(nudpil_GetLimites(n)->xmin, c.x1, 1e-9);
        EXPECT_NEAR(nudpil_GetLimites(n)->xmax, c.x2, 1e-9);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(PilaresAlzado, AColumnBornAtTheNodeRunsFromItsLevelToPastTheBeams)
{
    prueba_portico_pilar(p, 1, 0.0, 0.3, "P1");   // piece above only, from the beam's bottom
    const nudo_pilar_t *n = arma();
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(n->cambia_seccion);
    EXPECT_FALSE(nudpil_EsApeado(n));
    EXPECT_EQ(nudpil_GetIndNudo(n), 0);
    const limites_t *l = nudpil_GetLimites(n);
    EXPECT_NEAR(l->ymin, 2.4, 1e-9);
    EXPECT_NEAR(l->ymax, 3.2, 1e-9);
    // Its polygon is in the objects' first zone.
    EXPECT_EQ(Zona2D_GetPoligono(o->zona, n->ind_poligono) != nullptr, true);

    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    d.olvida();
    nudpil_Dibuja(n, NULL, s);
    // The bottom edge is a plain line at the node's level; the top a break line
    // reaching rotura_prolongacion past the column's sides.
    const std::string t = d.todas();
    bool rotura = false, tras_viga = false;
    double base = 0.0;   // the bottom edge, in pieces split where the beams meet
    for (const std::string &l2 : d.llamadas) {
        double x1, y1, x2, y2;
        if (sscanf(l2.c_str(), "linea %lf %lf %lf %lf", &x1, &y1, &x2, &y2) != 4) continue;
        if (std::fabs(y1 - 2.4) < 1e-9 && std::fabs(y2 - 2.4) < 1e-9 && std::fmin(x1, x2) > 3.85 - 1e-9 &&
            std::fmax(x1, x2) < 4.15 + 1e-9)
            base += std::fabs(x2 - x1);
        rotura |= std::fabs(std::fmin(x1, x2) - 3.8) < 1e-9 && std::fabs(y1 - 3.2) < 1e-9;
        // No side runs through the beam (between its bottom 2.4 and its top 3.0).
        tras_viga |= std::fabs(x1 - x2) < 1e-12 && std::fmax(y1, y2) > 2.4 + 1e-9 && std::fmin(y1, y2) < 3.0 - 1e-9;
    }
    EXPECT_NEAR(base, 0.3, 1e-9) << t;
    EXPECT_TRUE(rotura) << t;
    EXPECT_FALSE(tras_viga) << t;
    d.olvida();
    limites_t *lejos = rec_Crea(50, 50, 60, 60);
    nudpil_Dibuja(n, lejos, s);
    EXPECT_EQ(d.llamadas.size(), 0u);
    rec_Libera(lejos);
    vplan_cierra_salida(s);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(PilaresAlzado, AChangeOfSectionShowsAStepOnTheSidesWhereTheExtentsDiffer)
{
    struct caso {
        const char *nombre;
        double ancho_sup;
        size_t escalones;
    } casos[] = {{"smaller above: a step each side", 0.2, 2}, {"equal pieces: no step", 0.3, 0}};
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        portico_nuevo();
        prueba_portico_pilar(p, 1, 0.0, 0.3, "P1");
        continua(c.ancho_sup);
        const nudo_pilar_t *n = arma();
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE(n->cambia_seccion);
        ASSERT_NE(n->ind_poligono_sup, NUDPIL_SIN_POLIGONO);
        const limites_t *l = nudpil_GetLimites(n);
        EXPECT_NEAR(l->ymin, 2.2, 1e-9);   // below the beams by the margin
        EXPECT_NEAR(l->ymax, 3.2, 1e-9);
        EXPECT_NEAR(Plg2D_GetLimites(Zona2D_GetPoligono(o->zona, n->ind_poligono_sup))->ymin, 3.0, 1e-9);
        DispositivoPrueba d;
        vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
        d.olvida();
        // With no beams in the zone, every side shows whole.
        for (uint32_t i = 0; i < arr_GetNumElementos(o->vigas); i++)
            Zona2D_BorraPoligono(o->zona, arr_GetULong(o->vigas, i));
        nudpil_Dibuja(n, NULL, s);
        size_t escalones = 0;
        for (const std::string &t : d.llamadas) {
            double x1, y1, x2, y2;
            if (sscanf(t.c_str(), "linea %lf %lf %lf %lf", &x1, &y1, &x2, &y2) != 4) continue;
            if (std::fabs(y1 - 3.0) < 1e-9 && std::fabs(y2 - 3.0) < 1e-9 && std::fabs(std::fabs(x2 - x1) - 0.05) < 1e-9)
                escalones++;
        }
        EXPECT_EQ(escalones, c.escalones) << d.todas();
        vplan_cierra_salida(s);
    }
}

TEST_F(PilaresAlzado, AColumnOnABeamIsMarkedAndOneWithAPieceBelowIsReported)
{
    prueba_portico_pilar(p, 1, 1.0, 0.3, "P1");
    pilar().apeado = CIERTO;
    const nudo_pilar_t *n = arma();
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(nudpil_EsApeado(n));
    array_t *apeados = arr_Crear(0, elem_U_SHORT, 0);
    obj_PilaresApeados(o, apeados);
    EXPECT_EQ(arr_GetNumElementos(apeados), 1u);
    arr_Destruir(apeados);
    continua(0.3);
    std::vector<std::string> r = prueba_informes([&] { arma(); });
    ASSERT_FALSE(r.empty());
    EXPECT_THAT(r[0], Informe("nudo->datosPilar.existe_abajo == FALSO"));
}

TEST_F(PilaresAlzado, NullArgumentsAreReportedAndGoNoFurther)
{
    std::vector<std::string> r = prueba_informes([&] {
        EXPECT_EQ(nudpil_Crea(NULL, 0, 1, 0), nullptr);
        EXPECT_FALSE(rec_Inicializado(nudpil_GetLimites(NULL)));
        EXPECT_FALSE(nudpil_EsApeado(NULL));
        nudpil_Dibuja(NULL, NULL, NULL);
        nudpil_Libera(NULL);
    });
    ASSERT_EQ(r.size(), 5u);
    EXPECT_THAT(r[0], Informe("(objetos) != NULL"));
    EXPECT_THAT(r[4], Informe("(nudo) != NULL"));
}

}   // namespace
