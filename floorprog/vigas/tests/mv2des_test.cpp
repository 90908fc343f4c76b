// Tests of moving beams on the test job (groups 0 to 2, see prueba_trabex.h):
// the offset of a beam between beam supports and of one between columns
// with a beam support inside, the 45-degree rule and the work square of
// a move onto a line, each with its undo and redo back to the same floor.
#include "mv2des.h"

#include <cmath>

#include "../../tests/cajas_dialogo.h"
#include "apoyo.h"
#include "prueba_pantalla_planta.h"
#include "bigpilar.h"
#include "escalas.h"
#include "linestat.h"
#include "obrapunt.h"
#include "prueba_floorprog.h"
#include "prueba_obra.h"
#include "entrviga.h"
#include "prueba_obra_vigas.h"
#include "trozovig.h"
#include "velkdgen.h"
#include "viga.h"

namespace {

// The times texto stands in a messages log.
int cuenta(const std::string &registro, const std::string &texto)
{
    int n = 0;
    for (size_t p = registro.find(texto); p != std::string::npos; p = registro.find(texto, p + 1)) n++;
    return n;
}

class MoverVigas : public ObraVigas {
protected:
    void SetUp() override
    {
        ObraVigas::SetUp();
        mv2des_reinicia();
        ev_reinicia();
    }
    void TearDown() override
    {
        mv2des_reinicia();
        ev_reinicia();
        ObraVigas::TearDown();
    }
    // A click of a command at (x, y), which leaves the current floor current.
    static BOOL pulsa(BOOL (*orden)(const punto_t *, planta_uni_t **), double x, double y)
    {
        const punto_t p{x, y};
        planta_uni_t *pl = ope_GrupoActual;
        const BOOL r = orden(&p, &pl);
        EXPECT_EQ(pl, ope_GrupoActual);
        return r;
    }
    static BOOL desplaza(double x, double y) { return pulsa(mv_pulsa_desplazar, x, y); }
};

// C-D runs along x from C (3, 2.5) on A-C to D (6, 2.5) on P2-D-P3.
TEST_F(MoverVigas, DesplazarHaciaLaDerechaConDistanciaNegativaYClicALaIzquierda)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    mv_pon_distancia_desplazamiento(-0.05);
    ASSERT_TRUE(desplaza(4.5, 2.7));
    viga_t *cd = viga_en(4.5, 2.45);
    ASSERT_NE(cd, nullptr);
    EXPECT_NEAR(vi_punto_origen(cd)->y, 2.45, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(cd)->y, 2.45, 1e-9);
    EXPECT_NEAR(vi_punto_origen(cd)->x, 3.0, 1e-9);   // C slid along A-C
    EXPECT_NEAR(vi_punto_extremo(cd)->x, 6.0, 1e-9);   // D along P2-D-P3
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    pl_libera(antes);
    // The floor comparison counts records only: the points tell.
    unre_deshacer();
    EXPECT_NEAR(vi_punto_origen(viga_en(4.5, 2.5))->y, 2.5, 1e-9);
    EXPECT_NEAR(trv_punto_extremo(vi_trozo_viga(0, viga_en(3.0, 1.0)))->y, 2.5, 1e-9);   // C on A-C
    unre_rehacer();
    EXPECT_NEAR(vi_punto_extremo(viga_en(4.5, 2.45))->y, 2.45, 1e-9);
}

// P1-A-P2 between columns, with A the origin of A-C inside it.
TEST_F(MoverVigas, DesplazarUnaVigaEntrePilaresLlevaSuApoyoInterior)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    ASSERT_TRUE(desplaza(3.5, 0.25));   // the left side: up by 0.05
    viga_t *v = viga_en(1.5, 0.05);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(vi_num_trozos_viga(v), 2);
    apoyo_t *a = trv_extremo(vi_trozo_viga(0, v));
    EXPECT_NEAR(ap_punto(a)->x, 3.0, 1e-9);
    EXPECT_NEAR(ap_punto(a)->y, 0.05, 1e-9);
    EXPECT_EQ(ap_tipo(vi_apoyo_origen(v)), APO_PILAR);
    EXPECT_NEAR(vi_punto_origen(v)->y, 0.05, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(v)->y, 0.05, 1e-9);
    viga_t *ac = viga_en(3.0, 1.0);
    EXPECT_EQ(vi_apoyo_origen(ac), a);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    pl_libera(antes);
    unre_deshacer();
    EXPECT_NEAR(ap_punto(vi_apoyo_origen(viga_en(3.0, 1.0)))->y, 0.0, 1e-9);
    EXPECT_NEAR(vi_punto_origen(viga_en(1.5, 0.0))->y, 0.0, 1e-9);
    unre_rehacer();
    EXPECT_NEAR(ap_punto(vi_apoyo_origen(viga_en(3.0, 1.0)))->y, 0.05, 1e-9);
}

// A click on the beam has no side: nothing moves, and the step the click
// opened is closed unrecorded, on an empty stack as after an offset.
TEST_F(MoverVigas, UnClicSobreLaVigaNoTieneLadoYNoDesplaza)
{
    for (bool trasOtro : {false, true}) {
        SCOPED_TRACE(trasOtro ? "tras un desplazamiento" : "pila vacia");
        unre_vacia_pila();
        if (trasOtro) {
            ASSERT_TRUE(desplaza(4.5, 2.7));
        }
        const PilaUndoRedo_t *pila = unre_pila();
        const int16_t indice = pila->indice, ultimo = pila->ultimo;
        const std::string texto = unre_posible_UNDO() ? unre_texto_UNDO() : "";
        planta_uni_t *antes = pl_copia(ope_GrupoActual);
        EXPECT_FALSE(desplaza(4.5, trasOtro ? 2.57 : 2.52));
        EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
        pl_libera(antes);
        EXPECT_EQ(pila->ultimo_texto, nullptr) << "the step is left open";
        EXPECT_EQ(pila->indice, indice);
        EXPECT_EQ(pila->ultimo, ultimo);
        EXPECT_EQ(unre_posible_UNDO() ? std::string(unre_texto_UNDO()) : "", texto);
    }
}

// A beam from the free end (1.5, 3) of the beam x = 1.5, y 1.5 to 3, to
// (2.5, 3): offset up, its origin takes the shared support along x = 1.5.
TEST_F(MoverVigas, UnExtremoSobreElExtremoDeOtraVigaSigueSuLinea)
{
    entra_viga(1.5, 1.5, 1.5, 3.0);
    entra_viga(1.5, 3.0, 2.5, 3.0);
    viga_t *vertical = viga_en(1.5, 2.0), *horizontal = viga_en(2.0, 3.0);
    ASSERT_NE(vertical, horizontal);
    apoyo_t *comun = vi_apoyo_extremo(vertical);
    ASSERT_EQ(ap_num_trozos(comun), 2);
    ASSERT_TRUE(comun == vi_apoyo_origen(horizontal) || comun == vi_apoyo_extremo(horizontal));
    ASSERT_TRUE(desplaza(2.0, 3.3));
    EXPECT_NEAR(ap_punto(comun)->x, 1.5, 1e-9);
    EXPECT_NEAR(ap_punto(comun)->y, 3.05, 1e-9);
    EXPECT_NEAR(vi_punto_origen(vertical)->y, 1.5, 1e-9);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
}

// N: x = 1.5, y 1.5 to 3.5; M: (0.6, 2.5) to S (1.5, 2.5) on N; a beam at
// -10 degrees from S and R: (1.5, 2.9) to (2.5, 2.9), from N.  M's end at S
// is put on N, never on the nearly parallel beam.
TEST_F(MoverVigas, UnExtremoSeApoyaEnLaVigaNoParalelaYReutilizaUnApoyoCercano)
{
    entra_viga(1.5, 1.5, 1.5, 3.5);
    entra_viga(0.6, 2.5, 1.5, 2.5);
    const double a = -10 * M_PI / 180;
    entra_viga(1.5, 2.5, 1.5 + std::cos(a), 2.5 + std::sin(a));
    entra_viga(1.5, 2.9, 2.5, 2.9);
    viga_t *m = viga_en(1.0, 2.5), *n = viga_en(1.5, 2.0), *r = viga_en(2.0, 2.9);
    viga_t *p10 = viga_en(2.0, 2.5 + 0.5 * std::tan(a));
    ASSERT_EQ(vi_num_trozos_viga(n), 3);
    apoyo_t *S = vi_apoyo_extremo(m), *T = vi_apoyo_origen(r);
    ASSERT_EQ(ap_num_trozos(S), 4);
    ASSERT_TRUE(vi_apoyo_origen(p10) == S || vi_apoyo_extremo(p10) == S);
    ASSERT_NEAR(ap_punto(T)->y, 2.9, 1e-9);

    mv_pon_distancia_desplazamiento(0.1);
    ASSERT_TRUE(desplaza(1.05, 2.75));
    m = viga_en(1.0, 2.6);
    apoyo_t *nuevo = vi_apoyo_extremo(m);
    EXPECT_NE(nuevo, S);
    EXPECT_NEAR(ap_punto(nuevo)->x, 1.5, 1e-9);
    EXPECT_NEAR(ap_punto(nuevo)->y, 2.6, 1e-9);
    EXPECT_EQ(ap_tipo(nuevo), APO_VIGA);
    EXPECT_EQ(vi_num_trozos_viga(viga_en(1.5, 2.0)), 4);   // N divided there
    EXPECT_EQ(ap_num_trozos(S), 3);   // S keeps N and the -10 degrees beam
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    unre_deshacer();
    EXPECT_NEAR(vi_punto_extremo(viga_en(1.0, 2.5))->y, 2.5, 1e-9);
    EXPECT_EQ(vi_num_trozos_viga(viga_en(1.5, 2.0)), 3);

    // 0.397 up: 0.003 short of T, which takes the end.
    mv_pon_distancia_desplazamiento(0.397);
    ASSERT_TRUE(desplaza(1.05, 2.75));
    m = viga_en(1.0, 2.897);
    EXPECT_EQ(vi_apoyo_extremo(m), vi_apoyo_origen(viga_en(2.0, 2.9)));
    EXPECT_NEAR(vi_punto_extremo(m)->y, 2.9, 1e-9);
    EXPECT_EQ(vi_num_trozos_viga(viga_en(1.5, 2.0)), 3);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
}

// P1-A-P2 offset 0.5 up: its band no longer reaches P1.
TEST_F(MoverVigas, UnExtremoQueNoLlegaASuPilarNoSeMueve)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    mv_pon_distancia_desplazamiento(0.5);
    EXPECT_EQ(cuenta(mensajes([&] { EXPECT_FALSE(desplaza(3.5, 0.25)); }),
                     "(0.00, 0.00) - (6.00, 0.00) no se puede desplazar"),
              1);
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_NEAR(vi_punto_origen(viga_en(1.5, 0.0))->y, 0.0, 1e-9);
    EXPECT_NEAR(ap_punto(vi_apoyo_origen(viga_en(3.0, 1.0)))->y, 0.0, 1e-9);
    pl_libera(antes);
}

// A beam from column P1 (0, 0) to a free end (2, 0.8), 0.30 wide, moved
// parallel to the left: by 0.10 its end still sits on the column; by 0.30
// its side line still cuts the column but the column lies outside its band
// (119), and nothing moves.
TEST_F(MoverVigas, UnExtremoQueYaNoCubreSuPilarNoSeMueve)
{
    entra_viga(0, 0, 2, 0.8);
    viga_t *vi = viga_en(1.0, 0.4);
    ASSERT_NE(vi, nullptr);
    ASSERT_EQ(ap_tipo(vi_apoyo_origen(vi)), APO_PILAR);
    const double l = std::hypot(2.0, 0.8), nx = -0.8 / l, ny = 2.0 / l;   // the left normal
    auto linea = [&](double d, punto_t *o, punto_t *e) {
        *o = punto_t{d * nx, d * ny};
        *e = punto_t{2 + d * nx, 0.8 + d * ny};
    };
    punto_t o, e;
    linea(0.30, &o, &e);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(cuenta(mensajes([&] {
                         EXPECT_EQ(mv_mueve_viga_a_recta(EJE, &o, &e, EJE, EJE, vi, ope_GrupoActual, FALSO), 0);
                     }),
                     "choca en "),
              1);
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_NEAR(vi_punto_extremo(vi)->x, 2.0, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(vi)->y, 0.8, 1e-9);
    pl_libera(antes);
    linea(0.10, &o, &e);
    EXPECT_EQ(cuenta(mensajes([&] {
                         EXPECT_EQ(mv_mueve_viga_a_recta(EJE, &o, &e, EJE, EJE, vi, ope_GrupoActual, FALSO), 1);
                     }),
                     "choca en "),
              0);
    EXPECT_NEAR(vi_punto_extremo(vi)->x, 2 + 0.1 * nx, 1e-9);
}

// A free beam x = 1.5, y 1.5 to 3 onto lines through (1.6, 2.25).
TEST_F(MoverVigas, UnaRectaA45GradosSeAceptaA46SeRechaza)
{
    entra_viga(1.5, 1.5, 1.5, 3.0);
    struct {
        double grados;
        int16_t movida;
    } casos[] = {{90 + 46, 0}, {90 - 46, 0}, {90 + 45, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grados);
        viga_t *vi = viga_en(1.5, 2.25);
        ASSERT_NE(vi, nullptr);
        planta_uni_t *antes = pl_copia(ope_GrupoActual);
        const double a = c.grados * M_PI / 180;
        const punto_t o{1.6, 2.25}, e{1.6 + std::cos(a), 2.25 + std::sin(a)};
        EXPECT_EQ(mv_mueve_viga_a_recta(EJE, &o, &e, EJE, EJE, vi, ope_GrupoActual, FALSO), c.movida);
        if (!c.movida) {
            EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
        }
        if (c.movida) {
            // Both free ends follow onto the line x + y = 3.85, at the
            // feet of the old ends (x - y kept: 0 and -1.5).
            const punto_t *po = vi_punto_origen(vi), *pe = vi_punto_extremo(vi);
            EXPECT_NEAR(po->x + po->y, 3.85, 1e-9);
            EXPECT_NEAR(pe->x + pe->y, 3.85, 1e-9);
            EXPECT_NEAR(po->x - po->y, 0.0, 1e-9);
            EXPECT_NEAR(pe->x - pe->y, -1.5, 1e-9);
        }
        pl_libera(antes);
    }
}

// A beam 0.20 wide along y = 0 from the free end (-2, 0) to the column P1.
TEST_F(MoverVigas, AjustarALaCaraDelPilarConElTercioQueSePulsa)
{
    confgce_datos_viga_actual()->ancho = 0.20;
    entra_viga(0, 0, -2, 0);
    viga_t *vi = viga_en(-1.0, 0.0);
    ASSERT_NE(vi, nullptr);
    apoyo_t *enPilar = ap_tipo(vi_apoyo_origen(vi)) == APO_PILAR ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi);
    ASSERT_EQ(ap_tipo(enPilar), APO_PILAR);
    double xmin, xmax, ymin, ymax;
    bp_limites(&xmin, &xmax, &ymin, &ymax, (bigpilar_t *)ap_elemento(enPilar));
    planta_uni_t *pl = ope_GrupoActual;

    // The third at the free end: no column there, nothing moves.
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    const punto_t libre{-1.8, 0.3};
    EXPECT_FALSE(mv_pulsa_ajustar(&libre, &pl));
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_NEAR(vi_punto_origen(vi)->y, 0.0, 1e-9);
    pl_libera(antes);

    // The middle third above the beam: the upper face onto the column's
    // top, the whole beam parallel.
    const punto_t arriba{-1.0, 0.3};
    ASSERT_TRUE(mv_pulsa_ajustar(&arriba, &pl));
    vi = viga_en(-1.0, ymax - 0.1);
    EXPECT_NEAR(vi_punto_origen(vi)->y, ymax - 0.1, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(vi)->y, ymax - 0.1, 1e-9);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");

    // A click on the beam: to the column's centre line.
    const punto_t encima{-1.0, ymax - 0.1};
    ASSERT_TRUE(mv_pulsa_ajustar(&encima, &pl));
    vi = viga_en(-1.0, 0.0);
    EXPECT_NEAR(vi_punto_origen(vi)->y, 0.0, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(vi)->y, 0.0, 1e-9);
    unre_deshacer();
    EXPECT_NEAR(vi_punto_origen(viga_en(-1.0, ymax - 0.1))->y, ymax - 0.1, 1e-9);
}

// Line mode of the alignment (the status line's snaps on) on a screen: C-D
// (y = 2.5, 0.30 wide) onto a job contour y = 2.6 from (3, 2.6) to (6, 2.6).
class AjustarALinea : public MoverVigas {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        MoverVigas::SetUp();
        pantalla_planta_abre(&pantalla_);
        // The floor on the screen: some 100 pixels a metre.
        const punto_t o{-1, -1}, e{9, 6};
        esc_CambiaVentanaPantalla(&o, &e);
        cajas_abre();
        ls_pon_capturas_disponibles(CIERTO);
        ls_capturas_on();
        prueba_fp_contornos_visibles = CIERTO;
        obra_inserta_contorno(&vdefObra, "C");
        const uint16_t c = (uint16_t)(vdefObra.numContornos - 1);
        ASSERT_TRUE(obra_anyade_vertice_contorno(&vdefObra, c, prueba_anyade_punto(vdefObra.puntos, 3.0, 2.6)));
        ASSERT_TRUE(obra_anyade_vertice_contorno(&vdefObra, c, prueba_anyade_punto(vdefObra.puntos, 6.0, 2.6)));
    }
    void TearDown() override
    {
        prueba_fp_contornos_visibles = FALSO;
        ls_pon_capturas_disponibles(FALSO);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        MoverVigas::TearDown();
    }
    static BOOL ajusta(double x, double y) { return pulsa(mv_pulsa_ajustar, x, y); }
};

TEST_F(AjustarALinea, ElEjeOLaCaraPulsadaSobreElContornoYSeDeshace)
{
    struct {
        const char *caso;
        double x, y;      // the click
        double eje;       // the axis's y after it
        int8_t lado;      // the reference sides taken
    } casos[] = {
        {"sobre la viga: su eje", 4.5, 2.55, 2.6, EJE},
        {"encima: su cara izquierda", 4.5, 2.75, 2.45, IZQUIERDA},
        {"debajo: su cara derecha, al otro lado", 4.5, 2.3, 2.75, DERECHA},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
        planta_uni_t *antes = pl_copia(ope_GrupoActual);
        ASSERT_TRUE(ajusta(c.x, c.y));
        viga_t *vi = viga_en(4.5, c.eje);
        ASSERT_NE(vi, nullptr);
        EXPECT_NEAR(vi_punto_origen(vi)->y, c.eje, 1e-9);
        EXPECT_NEAR(vi_punto_extremo(vi)->y, c.eje, 1e-9);
        EXPECT_EQ(vi_lado_origen(vi), c.lado);
        EXPECT_EQ(vi_lado_extremo(vi), c.lado);
        EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
        ASSERT_TRUE(unre_posible_UNDO());
        const std::vector<uint8_t> movida = prueba_bytes_planta(ope_GrupoActual);
        deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
        EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), movida);
        unre_deshacer();
        EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), bytes);
    }
}

// No line near the click (contours hidden, or the click far from them):
// nothing moves and no step is made.
TEST_F(AjustarALinea, SinLineaCercaNoHaceNada)
{
    const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
    // On P1-A-P2 (y = 0): the contour lies beyond the snap distance.
    ASSERT_LT(esc_PixelsAMetros(15) + 0.3, 2.6);
    EXPECT_FALSE(ajusta(4.5, 0.05));
    prueba_fp_contornos_visibles = FALSO;
    EXPECT_FALSE(ajusta(4.5, 2.55));
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), bytes);
    EXPECT_FALSE(unre_posible_UNDO());
}

// The wall (1, 1)-(1, 4) over groups 0 to 2, offset from group 1 by a click
// on its left: its beams move in every group and the wall takes the new
// line, one wall undo step; a group whose floor refuses the move leaves
// every group and the wall where they were.
class MoverMuro : public MoverVigas {
protected:
    // The wall line's x in the job and on every group's wall beam.
    static void en_x(double x)
    {
        const muro_t *m = mur_muro(obra_muros(&vdefObra), 0);
        EXPECT_NEAR(m->org.x, x, 1e-9);
        EXPECT_NEAR(m->ext.x, x, 1e-9);
        for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
            ASSERT_EQ(vigas_muro(g), 1) << "grupo " << g;
            EXPECT_NEAR(vi_punto_origen(viga_muro(g))->x, x, 1e-9) << "grupo " << g;
            EXPECT_NEAR(vi_punto_extremo(viga_muro(g))->x, x, 1e-9) << "grupo " << g;
        }
    }
};

TEST_F(MoverMuro, SeDesplazaEnTodosSusGruposYSeDeshaceDeUnaVez)
{
    muro();
    unre_vacia_pila();
    ASSERT_TRUE(desplaza(0.7, 2.5));
    EXPECT_EQ(ope_nGrupoActual, 1);
    en_x(0.95);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
        EXPECT_EQ(prueba_invariantes_planta(ple_grupo_numero(g)), "") << "grupo " << g;
    ASSERT_TRUE(unre_posible_UNDO());
    EXPECT_STREQ(unre_texto_UNDO(), "Desplazar muro");
    unre_deshacer();
    en_x(1.0);
    EXPECT_FALSE(unre_posible_UNDO());
    ASSERT_TRUE(unre_posible_REDO());
    unre_rehacer();
    en_x(0.95);
}

TEST_F(MoverMuro, UnGrupoQueRechazaDejaTodosLosGruposYElMuroDondeEstaban)
{
    muro();
    double izq = 0, der = 0;
    vi_anchos(viga_muro(1), &izq, &der);
    // In group 2 a beam 0.30 wide whose face is 0.03 from the wall's left face.
    const double x = 1.0 - izq - 0.15 - 0.03;
    ASSERT_NE(ope_cambia_grupo(2, ope_GrupoActual, FALSO, 0), nullptr);
    entra_viga(x, 0, x, 5);
    ASSERT_NE(ope_cambia_grupo(1, ope_GrupoActual, FALSO, 0), nullptr);
    unre_vacia_pila();
    const std::string cajas = mensajes([&] { EXPECT_FALSE(desplaza(0.7, 2.5)); });
    EXPECT_FALSE(cajas.empty());
    en_x(1.0);
    EXPECT_FALSE(unre_posible_UNDO() && std::string(unre_texto_UNDO()) == "Desplazar muro");
}

TEST_F(MoverVigas, FueraDelCuadradoDeTrabajoSeRechaza)
{
    viga_t *vi = viga_en(4.5, 2.5);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    const punto_t o{0, 300.2}, e{6, 300.2};
    EXPECT_EQ(cuenta(mensajes([&] {
                         EXPECT_EQ(mv_mueve_viga_a_recta(EJE, &o, &e, EJE, EJE, vi, ope_GrupoActual, FALSO), 0);
                     }),
                     "fuera de los l"),
              1);
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    pl_libera(antes);
}



// The offset's value box, answered by a typed text and Return (or Escape).
std::string s_tecleado;
uint16_t s_tecla = 0;
int16_t responde_valor(qdlog d, qevt)
{
    if (d != cajas_ultima) {
        cajas_ultima = d;
        for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
            if (it->tipo == _EditText && !s_tecleado.empty()) dlg_SetTextoItem(d, it, s_tecleado.c_str());
        // Return commits the field, and a second one accepts the box.
        plat_entrada_tecla(s_tecla);
        plat_entrada_tecla(s_tecla);
    }
    return 1;
}

class DistanciaDesplazamiento : public ::testing::Test {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        di_PonObservador(responde_valor, nullptr);
        mv2des_reinicia();
    }
    void TearDown() override
    {
        mv2des_reinicia();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
    }
};

TEST_F(DistanciaDesplazamiento, LaCajaTomaElValorAlMilesimoYDentroDeCincoMetros)
{
    struct caso_t {
        const char *texto;
        uint16_t tecla;
        bool aceptada;
        double distancia;
    } casos[] = {
        {"0.1234", PLAT_VK_RETURN, true, 0.123},
        {"-0.05", PLAT_VK_RETURN, true, -0.05},
        {"7", PLAT_VK_RETURN, false, 0.05},    // out of range: the last value stays
        {"0.3", PLAT_VK_ESCAPE, false, 0.05},  // cancelled
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.texto);
        mv2des_reinicia();
        cajas_ultima = nullptr;
        s_tecleado = c.texto;
        s_tecla = c.tecla;
        EXPECT_EQ(mv_pide_distancia_desplazamiento() != FALSO, c.aceptada);
        EXPECT_NEAR(mv_distancia_desplazamiento(), c.distancia, 1e-12);
    }
}

}   // namespace
