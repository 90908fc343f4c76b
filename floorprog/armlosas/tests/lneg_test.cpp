// Tests of the lap polylines and of the laps they centre.  Laps on bar
// lists: the 0.3 m lap crossed 0.4 m from the later bar's start, a
// crossing far from both ends, three points moving one lap, bundle members
// kept within their first bar, and moves refused past the longest bar or
// below the lap.  On a fixture mesh file: bottom bars moved and top bars
// untouched, the copy of every mesh, the mesh not drawn when bottom bars
// are hidden.  The entry and deletion through events: a single point not
// stored, two points stored with the laps centred, the 128th point
// refused, a far click beeping and deleting nothing, a near one deleting,
// the highlight's six patterns, and the redraw after a full redraw.
#include "lneg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "array.h"
#include "dalmalla.h"
#include "dibplant.h"
#include "entestad.h"
#include "fal.h"
#include "lineas.h"
#include "malsolap.h"
#include "modarml.h"
#include "panyo.h"
#include "planta.h"
#include "plat_caja.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta_armado.h"
#include "tabarmlo.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "vplan.h"

namespace {

struct Barra {
    double xi, yi, xd, yd;
    int paquete;
};

// A list of bar lines in bundle order (the caller frees it).
fal_t *lista(const std::vector<Barra> &barras)
{
    fal_t *primero = nullptr, *ultimo = nullptr;
    for (const Barra &b : barras) {
        fal_t *f = new fal_t{};
        f->xgi = b.xi, f->ygi = b.yi, f->xgd = b.xd, f->ygd = b.yd, f->numero_en_paquete = (int8_t)b.paquete;
        if (ultimo != nullptr) ultimo->sig = f;
        else primero = f;
        ultimo = f;
    }
    return primero;
}

std::vector<Barra> barras(const fal_t *l)
{
    std::vector<Barra> r;
    for (; l != nullptr; l = l->sig) r.push_back({l->xgi, l->ygi, l->xgd, l->ygd, l->numero_en_paquete});
    return r;
}

// Ends equal within the single floats the reinforcement files keep.
void igual(const std::vector<Barra> &a, const std::vector<Barra> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) {
        EXPECT_NEAR(a[i].xi, b[i].xi, 1e-6) << i;
        EXPECT_NEAR(a[i].yi, b[i].yi, 1e-6) << i;
        EXPECT_NEAR(a[i].xd, b[i].xd, 1e-6) << i;
        EXPECT_NEAR(a[i].yd, b[i].yd, 1e-6) << i;
    }
}

linea_neg_t *polilinea(std::vector<punto_t> p) { return lneg_crea((BYTE)p.size(), p.data()); }

// Laps on lists: the moved ends, or nothing.
TEST(Solapes, CentradosSobreLaPolilinea)
{
    struct caso {
        const char *nombre;
        std::vector<Barra> antes;
        std::vector<punto_t> linea;
        bool mueve;
        std::vector<Barra> despues;
    } casos[] = {
        // a 0.3 m lap crossed 0.4 m from the later bar's start: 0.15 either side
        {"solape", {{-3, 0, 0.3, 0, 1}, {0, 0, 4, 0, 1}}, {{0.4, -1}, {0.4, 1}}, true,
         {{-3, 0, 0.55, 0, 1}, {0.25, 0, 4, 0, 1}}},
        // the crossing near the end of the earlier bar: the lap with the next one
        {"siguiente", {{-3, 0, 0.3, 0, 1}, {0, 0, 4, 0, 1}}, {{0.1, -1}, {0.1, 1}}, true,
         {{-3, 0, 0.25, 0, 1}, {-0.05, 0, 4, 0, 1}}},
        // the middle of a 6 m bar, more than 1 m from both ends
        {"lejos", {{-3, 0, 0.3, 0, 1}, {0, 0, 6, 0, 1}}, {{3, -1}, {3, 1}}, false,
         {{-3, 0, 0.3, 0, 1}, {0, 0, 6, 0, 1}}},
        // three points: the first segment moves the first lap, the second lap stays
        {"tres puntos", {{-3, 0, 0.3, 0, 1}, {0, 0, 5, 0, 1}, {4.7, 0, 9, 0, 1}}, {{0.4, -1}, {0.4, 1}, {4.9, 0}}, true,
         {{-3, 0, 0.55, 0, 1}, {0.25, 0, 5, 0, 1}, {4.7, 0, 9, 0, 1}}},
        // a bundle's second bar follows its first bar's new start
        {"paquete", {{-3, 0, 0.3, 0, 1}, {0, 0, 4, 0, 1}, {0.1, 0, 4, 0, 2}}, {{0.4, -1}, {0.4, 1}}, true,
         {{-3, 0, 0.55, 0, 1}, {0.25, 0, 4, 0, 1}, {0.25, 0, 4, 0, 2}}},
        // the later bar would become shorter than its lap: refused
        {"corta", {{-3, 0, 0.3, 0, 1}, {0, 0, 0.45, 0, 1}}, {{0.35, -1}, {0.35, 1}}, false,
         {{-3, 0, 0.3, 0, 1}, {0, 0, 0.45, 0, 1}}},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        fal_t *l = lista(c.antes);
        linea_neg_t *p = polilinea(c.linea);
        BOOL cambio = FALSO;
        EXPECT_EQ(mal_centra_solapes_alineacion(l, p, 'H', nullptr, &cambio, nullptr) != FALSO, c.mueve);
        igual(barras(l), c.despues);
        EXPECT_FALSE(cambio);   // no view: nothing erased
        fal_libera_barras(l);
        lneg_libera_linea(p);
    }
}

class LineasSolape : public PruebaPlantaArmado {
protected:
    pantalla_planta_t pantalla_;
    static inline punto_t s_p = {0, 0};
    void SetUp() override
    {
        PruebaPlantaArmado::SetUp();
        abre_pantalla(&pantalla_);
        losa_con_malla();
        vdir_crea_directorios_de_fichero("/OBRAS/PRUEBA.RES/X");
        vdir_crea_directorios_de_fichero("/OBRAS/PRUEBA.TMP/X");
        vdefCambiosArmLos = 0;
        lneg_reinicia();
        plat_caja_reinicia();
        ente_shell_t sh = {};
        sh.zona_pulsacion = [] { return (int16_t)ENTE_ZONA_DIBUJO; };
        sh.punto_pulsacion = [](punto_t *p) { *p = s_p; };
        ente_registra(&sh);
    }
    void TearDown() override
    {
        ente_registra(nullptr);
        lneg_reinicia();
        mal_borra_copias(pl_);
        lneg_libera(pl_);
        pantalla_planta_cierra(&pantalla_);
        PruebaPlantaArmado::TearDown();
    }
    // Mesh 1: two laps of bottom H bars, and the same bars on top.
    void malla(double largoPrimera = 3.3)
    {
        int nl = 1, nh = 1, nv = 0;
        ASSERT_TRUE(fal_abre_fichero(vdefObra.nombre, 1, 'E', &nl, &nh, &nv, nullptr));
        for (char cara : {'I', 'S'}) {
            ASSERT_TRUE(fal_anyade_barra(0, 'H', cara, 0, 150, 0, 0, 0.3 - largoPrimera, 1, 0.3, 1, -1, -1, 1, 'L', 0, 0,
                                        0, 0, 1, 0, -1, -1, 0, 0, 1));
            ASSERT_TRUE(fal_anyade_barra(0, 'H', cara, 0, 150, 0, 0, 0, 1, 4, 1, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0, -1, -1,
                                        0, 0, 1));
        }
        fal_cierra_fichero();
    }
    std::vector<Barra> lee(char cara)
    {
        std::vector<Barra> r;
        int nl = 0, nh = 0, nv = 0;
        if (!fal_abre_fichero(vdefObra.nombre, 1, 'L', &nl, &nh, &nv, nullptr)) return r;
        fal_t *l = nullptr;
        int num = 0;
        if (fal_lee_barras_alineacion(0, 'H', cara, &l, &num, CIERTO, nullptr)) r = barras(l);
        fal_libera_barras(l);
        fal_cierra_fichero();
        return r;
    }
    int evento(int (*f)(int, int, planta_uni_t *), char tecla, double x, double y)
    {
        s_p = punto_t{x, y};
        return f(tecla, 0, pl_);
    }
    uint32_t guardadas() const { return pl_lineasNeg(pl_) != nullptr ? arr_GetNumElementos(pl_lineasNeg(pl_)) : 0; }
};

// Every mesh of the floor: the bottom lap moves in the file, the top bars
// are never touched, the mesh's copy is taken; a polyline that moves
// nothing still takes the copy.
TEST_F(LineasSolape, MallasDeLaPlanta)
{
    malla();
    linea_neg_t *nada = polilinea({{3, -1}, {3, 2}});
    mal_centra_solapes(nada, pl_panyos(pl_), pl_);
    EXPECT_EQ(mal_num_copias(), 1);
    EXPECT_EQ(vdefCambiosArmLos, 1);
    lneg_libera_linea(nada);
    linea_neg_t *p = polilinea({{0.4, 0}, {0.4, 2}});
    mal_centra_solapes(p, pl_panyos(pl_), pl_);
    lneg_libera_linea(p);
    igual(lee('I'), {{-3, 1, 0.55, 1, 1}, {0.25, 1, 4, 1, 1}});
    igual(lee('S'), {{-3, 1, 0.3, 1, 1}, {0, 1, 4, 1, 1}});
    EXPECT_EQ(vdefCambiosArmLos, 2);
}

// A move that would make the earlier bar longer than the longest bar of the
// slab options is refused, with one information beep for the polyline.
TEST_F(LineasSolape, SolapeRechazadoPorLongitudMaxima)
{
    const double maxima = tabarmlo_longitud_maxima(vdefObra.normaHorm);
    ASSERT_GT(maxima, 1.0);
    malla(maxima - 0.05);
    const std::vector<Barra> antes = lee('I');
    linea_neg_t *p = polilinea({{0.4, 0}, {0.4, 2}});
    mal_centra_solapes(p, pl_panyos(pl_), pl_);
    lneg_libera_linea(p);
    igual(lee('I'), antes);
    EXPECT_EQ(mal_solapes_rechazados(), 1);
    EXPECT_EQ(plat_num_pitidos(), 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
}

// With the bottom bars shown a moved lap redraws the mesh (read again);
// with them hidden the lap still moves and nothing is read for drawing.
TEST_F(LineasSolape, MallaSinDibujarConInferioresOcultas)
{
    opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    for (int16_t ver : {1, 0}) {
        SCOPED_TRACE(ver);
        malla();
        v->ver_inferiores = ver;
        v->ver_longitudinales = 1;
        dap_reinicia_barras_leidas();
        linea_neg_t *p = polilinea({{0.4, 0}, {0.4, 2}});
        mal_centra_solapes(p, pl_panyos(pl_), pl_);
        lneg_libera_linea(p);
        igual(lee('I'), {{-3, 1, 0.55, 1, 1}, {0.25, 1, 4, 1, 1}});
        EXPECT_EQ(dap_barras_leidas() > 0, ver != 0);
    }
}

// The entry: one point and the second key store nothing; two points store
// the polyline and centre the lap it crosses; a point nearer than 0.1 m
// beeps; the second key with no point returns to the choice.
TEST_F(LineasSolape, EntradaDePolilineas)
{
    malla();
    EXPECT_EQ(evento(lneg_entrada, '1', 0.4, 0), 1);
    EXPECT_EQ(evento(lneg_entrada, '2', 0.4, 0), 2);
    EXPECT_EQ(guardadas(), 0u);
    EXPECT_EQ(evento(lneg_entrada, '1', 0.4, 0), 1);
    EXPECT_EQ(evento(lneg_entrada, '1', 0.45, 0), 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    EXPECT_EQ(lneg_puntos_entrados(), 1);
    EXPECT_EQ(evento(lneg_entrada, '0', 0.4, 1), 1);   // the rubber band
    EXPECT_EQ(evento(lneg_entrada, '1', 0.4, 2), 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_SIMPLE);
    EXPECT_EQ(evento(lneg_entrada, '2', 0.4, 2), 2);
    ASSERT_EQ(guardadas(), 1u);
    const linea_neg_t *l = (const linea_neg_t *)arr_GetPuntero(pl_lineasNeg(pl_), 0);
    EXPECT_EQ(l->numPuntos, 2);
    igual(lee('I'), {{-3, 1, 0.55, 1, 1}, {0.25, 1, 4, 1, 1}});
    EXPECT_EQ(evento(lneg_entrada, '2', 0.4, 2), 0);
    EXPECT_FALSE(lneg_visibles());
    EXPECT_EQ(lneg_entrada('0', -1, pl_), -1);
}

// The count is a byte: the 128th point is refused with the information
// beep, and the polyline keeps its 127 points.
TEST_F(LineasSolape, PuntoCientoVeintiochoRechazado)
{
    for (int i = 0; i < LNEG_MAX_PUNTOS; i++) {
        ASSERT_EQ(evento(lneg_entrada, '1', 5.0 + 0.2 * (i % 2), 0.2 * i), 1);
        ASSERT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_SIMPLE) << i;
    }
    EXPECT_EQ(evento(lneg_entrada, '1', 9, 9), 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    EXPECT_EQ(lneg_puntos_entrados(), LNEG_MAX_PUNTOS);
    EXPECT_EQ(evento(lneg_entrada, '2', 9, 9), 2);
    ASSERT_EQ(guardadas(), 1u);
    EXPECT_EQ(((const linea_neg_t *)arr_GetPuntero(pl_lineasNeg(pl_), 0))->numPuntos, LNEG_MAX_PUNTOS);
}

// Deletion: a click away from every polyline beeps and deletes nothing; a
// click on one deletes that one; the pointer held still steps the highlight
// through the six patterns.
TEST_F(LineasSolape, BorradoDePolilineas)
{
    EXPECT_EQ(evento(lneg_borrado, '1', 1, 1), 0);   // none stored
    array_t *a = arr_CrearPunteros();
    arr_AnyadirPuntero(a, polilinea({{7, 0}, {7, 5}}));
    arr_AnyadirPuntero(a, polilinea({{8, 0}, {8, 5}}));
    pl_asigna_lineasNeg(a, pl_);
    std::vector<int> tramas;
    for (int i = 0; i < LNEG_TRAMAS + 1; i++) {
        EXPECT_EQ(evento(lneg_borrado, '0', 7.1, 2), 1);
        tramas.push_back(lneg_trama_resalte());
    }
    for (int t = 0; t < LNEG_TRAMAS; t++) EXPECT_NE(std::find(tramas.begin(), tramas.end(), t), tramas.end()) << t;
    EXPECT_EQ(evento(lneg_borrado, '1', 7.5, 2), 1);   // 0.5 m from both: far outside the pick box
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    EXPECT_EQ(guardadas(), 2u);
    EXPECT_EQ(evento(lneg_borrado, '1', 8.0, 2.5), 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_SIMPLE);
    ASSERT_EQ(guardadas(), 1u);
    EXPECT_EQ(((const linea_neg_t *)arr_GetPuntero(pl_lineasNeg(pl_), 0))->puntos[0].x, 7.0);
    EXPECT_EQ(lneg_borrado('0', -1, pl_), -1);
}

// Sub-commands 9 and 10 of the modification are these two.  After a full
// redraw of the floor the stored polylines shown by the running
// sub-command are drawn again; once it has ended they are not.
TEST_F(LineasSolape, RedibujoTrasDibujarLaPlanta)
{
    mal_inicia_subcomandos();
    for (int n : {9, 10, 11}) EXPECT_TRUE(mal_hay_subcomando(n)) << n;
    array_t *a = arr_CrearPunteros();
    arr_AnyadirPuntero(a, polilinea({{7.5, 5.5}, {8.5, 5.5}}));
    pl_asigna_lineasNeg(a, pl_);
    uni_registra_capas_planta();
    mal_subcomando = 9;
    EXPECT_EQ(evento(lneg_entrada, '0', 8, 0), 1);   // shows the stored ones
    EXPECT_TRUE(lneg_visibles());
    for (bool enMarcha : {true, false}) {
        SCOPED_TRACE(enMarcha);
        if (!enMarcha) {
            EXPECT_EQ(lneg_entrada('0', -1, pl_), -1);
        }
        pantalla_planta_blanco();
        dp_dibuja_planta(vplan_salida_actual(), pl_, PANTALLA);
        EXPECT_EQ(pantalla_planta_tinta(7.6, 5.45, 8.4, 5.55) > 0, enMarcha);
    }
    mal_subcomando = 0;
}

}  // namespace
