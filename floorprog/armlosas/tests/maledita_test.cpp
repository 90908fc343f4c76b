// Tests of the bar edit commands: the nearer end, the checks of a dragged
// end (too short, reversed, a bundle's places), an end moved onto the
// alignment limit (the available hook less 6 cm, none from 0.05 m), a new
// bar onto the limit, a bar of a grouping moved and deleted over all its
// alignments, the grouping label moved to an alignment with two of its
// bars, and keeping or dropping each change.
#include "maledita.h"

#include <gtest/gtest.h>

#include <functional>

#include "ldib.h"
#include "prueba_ldib.h"
#include "prueba_malla_armado.h"

namespace {

TEST(EdicionBarra, ExtremoCercanoYLongitud)
{
    struct caso_t {
        punto_t p;
        bool inicio;
    } casos[] = {{{0.1, 0.2}, true}, {{3.9, -0.1}, false}, {{2, 0}, true}};
    for (const caso_t &c : casos) {
        BOOL esInicio = FALSO;
        const punto_t r = mal_extremo_cercano(c.p, {0, 0}, {4, 0}, &esInicio);
        EXPECT_EQ((bool)esInicio, c.inicio);
        EXPECT_EQ(r.x, c.inicio ? 0 : 4);
    }
    EXPECT_FALSE(mal_longitud_valida({1, 0}, {1.09, 0}));
    EXPECT_TRUE(mal_longitud_valida({1, 0}, {1.11, 0}));
}

fal_t barra(double x0, double x1, int lugar, double pI = 0, double pD = 0)
{
    fal_t f = {};
    f.xgi = x0, f.xgd = x1, f.numero_en_paquete = (int8_t)lugar, f.pataI = pI, f.pataD = pD;
    return f;
}

// The end of bar [0, 4] (or of a bundle's bar) dragged to x: valid or not,
// and where it ends up.
TEST(EdicionBarra, ExtremoArrastrado)
{
    struct caso_t {
        const char *nombre;
        int picada;            // 0: a bar alone [0, 4]; 1: place 1 of {[0, 4], [1, 3]}; 2: its place 2
        double pataAnterior;   // end hook of place 1
        bool inicio;           // the start dragged
        double x;
        bool valido;
        double resultado;
    } casos[] = {
        {"alargada", 0, 0, false, 5, true, 5},
        {"a menos de 0.1", 0, 0, false, 0.05, false, 0},
        {"pasada del otro extremo", 0, 0, false, -1, false, 0},
        {"inicio hacia dentro", 0, 0, true, 1, true, 1},
        {"primera dentro de la segunda", 1, 0, false, 2.5, true, 3},
        {"segunda fuera de la primera", 2, 0, false, 5, true, 4},
        {"segunda fuera con patilla", 2, 0.2, false, 5, true, 5},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        fal_t b[2] = {barra(0, 4, 1, 0, c.pataAnterior), barra(1, 3, 2)};
        if (c.picada) b[0].sig = &b[1];
        const fal_t *picada = c.picada == 2 ? &b[1] : &b[0];
        const punto_t ini = {picada->xgi, 0}, fin = {picada->xgd, 0};
        punto_t nuevo = {c.x, 0};
        EXPECT_EQ((bool)mal_nuevo_extremo_valido(ini, fin, c.inicio ? ini : fin, &nuevo, picada, b), c.valido);
        if (c.valido) {
            EXPECT_NEAR(nuevo.x, c.resultado, 1e-9);
        }
    }
}

class EdicionMalla : public PruebaMallaArmado {
protected:
    std::vector<std::vector<barra_prueba_t>> agrupada(int n, bool segunda = false)
    {
        std::vector<std::vector<barra_prueba_t>> a((size_t)n);
        for (int A = 0; A < n; A++) {
            barra_prueba_t b{0.6, 9.4, y_de(A)};
            b.clave = 7, b.l0 = 1, b.l1 = 9, b.texto = A == 0;
            a[(size_t)A].push_back(b);
            if (segunda) {
                barra_prueba_t s{2, 8, y_de(A)};
                s.lugar = 2, s.clave = 7, s.l0 = 1, s.l1 = 9;
                a[(size_t)A].push_back(s);
            }
        }
        return a;
    }
    // The k-th bar (bundle order) of alignment A moved or deleted.
    BOOL cambia(int A, int k, BOOL borrar, BOOL inicio, punto_t nuevo, BOOL alLimite = FALSO, double gancho = 0)
    {
        fal_t *l = lee(A), *b = l;
        for (int i = 0; i < k && b; i++) b = b->sig;
        EXPECT_NE(b, nullptr);
        const BOOL ok = mal_aplica_cambio_barra(&l, b, borrar, inicio, nuevo, alLimite, gancho, A, 0, 1, &entorno_);
        fal_libera_barras(l);
        return ok;
    }
};

// An end put at the alignment limit takes the available hook less 6 cm;
// 0.05 m available gives none.  The other end keeps its hook.
TEST_F(EdicionMalla, ExtremoAlLimite)
{
    for (double gancho : {0.2, 0.05}) {
        SCOPED_TRACE(gancho);
        crea(1, {{{1, 5, 0, 1, 0, 0, 0, 0.15}}});
        abre();
        ASSERT_TRUE(cambia(0, 0, FALSO, FALSO, {9.98, 0.3}, CIERTO, gancho));
        const auto b = barras(0);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_NEAR(b[0].x1, 9.98, 2e-5);
        EXPECT_NEAR(b[0].pD, gancho > 0.06 ? 0.14 : 0, 2e-6);
        EXPECT_FLOAT_EQ((float)b[0].pI, 0.15f);
        fal_cierra_fichero();
        mal_borra_copias(pl_);
    }
}

// A new bar dragged onto the end limit: projected on the alignment, the
// full available hook there, spacing code 30 (solid) or one bar a rib.
TEST_F(EdicionMalla, BarraNuevaHastaElLimite)
{
    for (int tipo : {0, 2}) {
        SCOPED_TRACE(tipo);
        tipo_ = tipo;
        crea(2, {{}, {{1, 2, y_de(1)}}});
        abre();
        fal_t *l = lee(1);
        ASSERT_TRUE(mal_anade_barra(&l, {9.98, y_de(1) + 0.2}, {3, y_de(1) + 0.2}, 0, 1, 1, FALSO, CIERTO,
                                    &tramos_[1], 4, &entorno_));
        fal_libera_barras(l);
        const auto b = barras(1);
        ASSERT_EQ(b.size(), 2u);
        EXPECT_NEAR(b[1].x0, 3, 2e-5);
        EXPECT_NEAR(b[1].x1, 9.98, 2e-5);
        EXPECT_FLOAT_EQ((float)b[1].pD, 0.2f);
        EXPECT_EQ(b[1].pI, 0);
        EXPECT_EQ(b[1].diam, 4);
        fal_t *r = lee(1);
        EXPECT_EQ(r->sig->cada, tipo == 2 ? 1 : 30);
        EXPECT_NEAR(r->sig->ygi, y_de(1), 2e-5);
        fal_libera_barras(r);
        fal_cierra_fichero();
        mal_borra_copias(pl_);
    }
}

// The end of a grouped bar moved: every bar of the grouping keeps the same
// offset from its grouping line, a shorter stretch clamps it with a hook.
TEST_F(EdicionMalla, MoverBarraDeAgrupacion)
{
    crea(3, agrupada(3));
    tramos_[2].fin.x = 9.5;
    abre();
    ASSERT_TRUE(cambia(1, 0, FALSO, FALSO, {9.6, y_de(1)}));
    EXPECT_NEAR(barras(0)[0].x1, 9.6, 2e-5);
    EXPECT_NEAR(barras(1)[0].x1, 9.6, 2e-5);
    EXPECT_NEAR(barras(2)[0].x1, 9.48, 2e-5);
    EXPECT_NEAR(barras(2)[0].pD, 0.14, 2e-6);
    EXPECT_EQ(barras(0)[0].pD, 0);
    for (int A = 0; A < 3; A++) EXPECT_NEAR(barras(A)[0].x0, 0.6, 2e-5);
}

// Deleting the second bar of a grouped bundle deletes it in every alignment
// of the grouping; the first bars stay.
TEST_F(EdicionMalla, BorrarBarraDeAgrupacion)
{
    crea(3, agrupada(3, true));
    abre();
    ASSERT_TRUE(cambia(1, 1, CIERTO, FALSO, {0, 0}));
    for (int A = 0; A < 3; A++) {
        const auto b = barras(A);
        ASSERT_EQ(b.size(), 1u) << A;
        EXPECT_NEAR(b[0].x0, 0.6, 2e-5);
        EXPECT_EQ(b[0].agru, 1);
    }
}

// The label moved to alignment 2, where the grouping has two bars: both
// are marked, the others cleared.
TEST_F(EdicionMalla, RotuloAAlineacionConDosBarras)
{
    auto a = agrupada(3);
    a[2] = {{0.6, 4, y_de(2), 1, 7, 1, 9}, {5, 9.4, y_de(2), 1, 7, 1, 9}};
    crea(3, a);
    abre();
    const std::vector<uint32_t> pos = posiciones(1);
    const std::string antes = bytes();
    fal_t *l = lee(2);
    ASSERT_TRUE(mal_aplica_texto_agrupacion(l, 2, &entorno_));
    fal_libera_barras(l);
    EXPECT_EQ(barras(0)[0].texto, 0);
    EXPECT_EQ(barras(1)[0].texto, 0);
    for (const auto &b : barras(2)) EXPECT_EQ(b.texto, 1);
    // the changes reach the file when it is closed: the file as it was but
    // the label bytes of the records that changed
    EXPECT_EQ(bytes(), antes);
    fal_cierra_fichero();
    ASSERT_EQ(pos.size(), 4u);
    std::string esperado = antes;
    esperado[pos[0] + 3] = 0, esperado[pos[2] + 3] = 1, esperado[pos[3] + 3] = 1;
    EXPECT_EQ(diferencias(bytes(), esperado), std::vector<size_t>{});
}

// The bar limits of an alignment as the slab results give them: its ends
// and the hooks available there (the end value of the law where the limit
// lies in no slab, else the slab's depth).
TEST_F(EdicionMalla, LimitesDeLosResultados)
{
    const char *obra = "\\OBRAS\\LOSAS";
    const prueba_ldib_t d = prueba_ldib_obra();
    prueba_ldib_graba(obra, d);
    ASSERT_EQ(ldib_abre_ficheros(obra, CIERTO, NULL), 1);
    const prueba_ldib_malla_t &m = prueba_ldib_malla(d, 1);
    double x, y, ex, ey;
    prueba_ldib_punto(m, 2, 1, &x, &y);
    std::vector<mal_tramo_t> t;
    ASSERT_TRUE(mal_anyade_tramo(&t, 2, 0, {x, y}, 'H', 'I', CIERTO));   // mesh 2 of the floor: index 1
    ASSERT_EQ(t.size(), 1u);
    prueba_ldib_punto(m, 0.25, 1, &ex, &ey);
    EXPECT_NEAR(t[0].ini.x, ex, 0.006);
    EXPECT_NEAR(t[0].ini.y, ey, 1e-9);
    EXPECT_DOUBLE_EQ(t[0].ganchoIni, 0.20);
    EXPECT_DOUBLE_EQ(t[0].ganchoFin, m.canto[0]);
    EXPECT_EQ(t[0].nAlin, 0);
    prueba_ldib_punto(m, 20, 1, &x, &y);
    EXPECT_FALSE(mal_anyade_tramo(&t, 2, 0, {x, y}, 'H', 'I', CIERTO));
    EXPECT_EQ(t.size(), 1u);
    ldib_cierra_ficheros();
}

// Each command's change dropped gives the file back byte for byte; kept,
// it stays and leaves no copy.
TEST_F(EdicionMalla, GuardarYDescartar)
{
    struct caso_t {
        const char *nombre;
        std::function<void()> orden;
    } casos[] = {
        {"mover", [&] { ASSERT_TRUE(cambia(1, 0, FALSO, CIERTO, {0.3, y_de(1)})); }},
        {"borrar", [&] { ASSERT_TRUE(cambia(1, 1, CIERTO, FALSO, {0, 0})); }},
        {"anadir",
         [&] {
             fal_t *l = lee(0);
             ASSERT_TRUE(mal_anade_barra(&l, {9.5, 0}, {9.9, 0}, 0, 1, 0, FALSO, FALSO, &tramos_[0], 1, &entorno_));
             fal_libera_barras(l);
         }},
        {"rotulo",
         [&] {
             fal_t *l = lee(1);
             ASSERT_TRUE(mal_aplica_texto_agrupacion(l, 1, &entorno_));
             fal_libera_barras(l);
         }},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        crea(3, agrupada(3, true));
        guarda_y_descarta(c.orden);
    }
}

}  // namespace
