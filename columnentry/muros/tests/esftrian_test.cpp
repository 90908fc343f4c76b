// The forces at the nodes of a wall's mesh: merging corners into nodes, the
// area-weighted mean, the side flags, the displacements with their rotation
// correction, and force or displacement files that do not hold what the
// triangles ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esftrian.h"
#include "plat_caja.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "progreso.h"
#include "wedittxt.h"
#include "prueba_informes.h"
#include "prueba_murofrnt.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// Triangles owned by the test.
struct malla {
    std::vector<triangulo> t;
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    ~malla() { arr_DestruirPunteros(a, NULL); }   // the triangles are the vector's
    void anyade(double x1, double y1, double x2, double y2, double x3, double y3, int32_t pos)
    {
        triangulo r{};
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2, r.x3 = x3, r.y3 = y3;
        const double xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
        for (int c = 0; c < 3; c++) {
            r.vertices[c].x = xs[c];
            r.vertices[c].y = ys[c];
            for (int k = 0; k < 6; k++) r.vertices[c].gdl[k] = 1 + k;
        }
        r.pos_esfuerzos = pos;
        t.push_back(r);
    }
    const array_t *lista()
    {
        while (arr_GetNumElementos(a) > 0) arr_BorrarPuntero(a, 0);
        for (triangulo &r : t) arr_AnyadirPuntero(a, &r);
        return a;
    }
};

FILE *fichero(const char *ruta, const std::vector<double> &v)
{
    const std::string s = prueba_mur::doubles(v);
    FILE *f = lc_fopen(ruta, "wb", "prueba", __LINE__);
    if (!s.empty()) lc_fwrite(s.data(), 1, s.size(), f, "prueba", __LINE__);
    lc_fclose(f);
    return lc_fopen(ruta, "rb", "prueba", __LINE__);
}

// An EHP file of nt triangles (positions 0, 24, ...) with H hypotheses where
// value k of hypothesis h at corner c of triangle t is 1000t + 100c + 10h + k.
std::vector<double> ehp(int nt, int H)
{
    std::vector<double> v;
    for (int t = 0; t < nt; t++)
        for (int c = 0; c < 3; c++)
            for (int h = 0; h < H; h++)
                for (int k = 0; k < 8; k++) v.push_back(1000.0 * t + 100 * c + 10 * h + k);
    return v;
}

const nudo_muro *nudo(const array_t *l, uint32_t i) { return (const nudo_muro *)arr_GetPuntero(l, i); }

TEST(NudosMuro, DosTriangulosConUnLadoComunDanCuatroNudos)
{
    malla m;
    m.anyade(0, 0, 1, 0, 1, 1, 0);    // area 0.5
    m.anyade(0, 0, 1, 1, 0, 1, 24);   // area 0.5, shares 0-0 and 1-1
    FILE *fe = fichero("/E.EHP", ehp(2, 2));
    array_t *ind = nullptr;
    array_t *l = esftrian_nudos(m.lista(), nullptr, fe, nullptr, 2, 0, &ind, nullptr);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(arr_GetNumElementos(l), 4u);
    const nudo_muro *o = nudo(l, 0), *d = nudo(l, 2);
    EXPECT_EQ(o->num_triangulos, 2);
    EXPECT_EQ(d->num_triangulos, 2);
    EXPECT_NEAR(o->area, 1.0 / 3.0, 1e-12);
    EXPECT_EQ(nudo(l, 1)->num_triangulos, 1);
    EXPECT_NEAR(nudo(l, 1)->area, 0.5 / 3.0, 1e-12);
    // equal areas: the plain mean of corner 0 of both triangles (h 1, k 3)
    EXPECT_DOUBLE_EQ(arr_GetDouble(o->esfuerzos, 8 + 3), ((0 + 13) + (1000 + 13)) / 2.0);
    // node (1, 1): corner 2 of the first, corner 1 of the second
    EXPECT_DOUBLE_EQ(arr_GetDouble(d->esfuerzos, 0), (200 + 1100) / 2.0);
    // a node of one corner keeps its values as read
    EXPECT_DOUBLE_EQ(arr_GetDouble(nudo(l, 1)->esfuerzos, 8 + 7), 117.0);
    EXPECT_EQ(nudo(l, 0)->desplazamientos, nullptr);
    ASSERT_NE(ind, nullptr);
    const uint32_t esperado[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; i++) EXPECT_EQ(arr_GetULong(ind, i), esperado[i]) << i;
    arr_Destruir(ind);
    esftrian_libera_lista_nudos(l);
    lc_fclose(fe);
}

TEST(NudosMuro, LasAreasDistintasPesanEnLaMedia)
{
    malla m;
    m.anyade(0, 0, 1, 0, 0, 1, 0);    // area 0.5
    m.anyade(0, 0, 0, -2, 2, 0, 24);  // area 2 (clockwise)
    FILE *fe = fichero("/E.EHP", ehp(2, 1));
    array_t *l = esftrian_nudos(m.lista(), nullptr, fe, nullptr, 1, 0, nullptr, nullptr);
    ASSERT_NE(l, nullptr);
    EXPECT_DOUBLE_EQ(arr_GetDouble(nudo(l, 0)->esfuerzos, 0), (0.5 * 0 + 2.0 * 1000) / 2.5);
    EXPECT_NEAR(nudo(l, 0)->area, 2.5 / 3.0, 1e-12);
    esftrian_libera_lista_nudos(l);
    lc_fclose(fe);
}

TEST(NudosMuro, PiezasDistintasYPuntosCercanos)
{
    struct caso {
        double dx;
        uint16_t sector2;
        uint32_t nudos;
    };
    const caso casos[] = {
        {0.0, 1, 6},        // same points, another piece: new nodes
        {0.00002, 0, 6},    // beyond the tolerance: new nodes
        {0.000005, 0, 3},   // within it: the same nodes
    };
    for (const caso &c : casos) {
        malla m;
        m.anyade(0, 0, 1, 0, 0, 1, 0);
        m.anyade(c.dx, 0, 1 + c.dx, 0, c.dx, 1, 24);
        array_t *sect = arr_Crear(0, elem_U_SHORT, 0);
        arr_AnyadirUShort(sect, 0);
        arr_AnyadirUShort(sect, c.sector2);
        FILE *fe = fichero("/E.EHP", ehp(2, 1));
        array_t *l = esftrian_nudos(m.lista(), sect, fe, nullptr, 1, 0, nullptr, nullptr);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(arr_GetNumElementos(l), c.nudos) << c.dx;
        EXPECT_EQ(nudo(l, arr_GetNumElementos(l) - 1)->indice_sector, c.nudos == 6 ? c.sector2 : 0);
        esftrian_libera_lista_nudos(l);
        arr_Destruir(sect);
        lc_fclose(fe);
    }
}

TEST(NudosMuro, LadosPorLosQueSigueLaMalla)
{
    malla m;
    m.anyade(0, 0, 1, 0, 0, 1, 0);
    FILE *fe = fichero("/E.EHP", ehp(1, 1));
    array_t *l = esftrian_nudos(m.lista(), nullptr, fe, nullptr, 1, 0, nullptr, nullptr);
    ASSERT_NE(l, nullptr);
    struct lados {
        BOOL der, izq, arr, abj;
    };
    const lados esperado[3] = {
        {CIERTO, FALSO, CIERTO, FALSO},   // (0, 0): the triangle lies right and above
        {FALSO, CIERTO, CIERTO, FALSO},   // (1, 0)
        {CIERTO, FALSO, FALSO, CIERTO},   // (0, 1)
    };
    for (int i = 0; i < 3; i++) {
        const nudo_muro *n = nudo(l, i);
        EXPECT_EQ(n->compartido_derecha, esperado[i].der) << i;
        EXPECT_EQ(n->compartido_izquierda, esperado[i].izq) << i;
        EXPECT_EQ(n->compartido_arriba, esperado[i].arr) << i;
        EXPECT_EQ(n->compartido_abajo, esperado[i].abj) << i;
    }
    esftrian_libera_lista_nudos(l);
    lc_fclose(fe);
}

TEST(NudosMuro, DesplazamientosCorregidosPorElGiro)
{
    malla m;
    m.anyade(2, 3, 4, 3, 2, 5, 0);
    m.t[0].vertices[0].dx = 0.5;
    m.t[0].vertices[0].dy = -1;
    const int32_t g[6] = {-3, 1, 2, 4, 5, -6};   // signs do not matter
    for (int k = 0; k < 6; k++) m.t[0].vertices[0].gdl[k] = g[k];
    // numvar 6, two hypotheses: hypothesis h, unknown u at 6h + u - 1
    std::vector<double> des;
    for (int h = 0; h < 2; h++)
        for (int u = 1; u <= 6; u++) des.push_back(10.0 * h + u);
    FILE *fe = fichero("/E.EHP", ehp(1, 2));
    FILE *fd = fichero("/D.DES", des);
    array_t *l = esftrian_nudos(m.lista(), nullptr, fe, fd, 2, 6, nullptr, nullptr);
    ASSERT_NE(l, nullptr);
    const array_t *d = nudo(l, 0)->desplazamientos;
    ASSERT_NE(d, nullptr);
    // hypothesis 1: values 13, 11, 12, 14, 15, 16; r = 16, x + dx = 2.5, y + dy = 2
    EXPECT_DOUBLE_EQ(arr_GetDouble(d, 6 + 0), 13 - 16 * 2.0);
    EXPECT_DOUBLE_EQ(arr_GetDouble(d, 6 + 1), 11 + 16 * 2.5);
    EXPECT_DOUBLE_EQ(arr_GetDouble(d, 6 + 2), 12.0);
    EXPECT_DOUBLE_EQ(arr_GetDouble(d, 6 + 5), 16.0);
    esftrian_libera_lista_nudos(l);
    lc_fclose(fe);
    lc_fclose(fd);
}

TEST(NudosMuro, FicherosQueNoTienenLoQuePidenLosTriangulosSeRehusan)
{
    struct caso {
        const char *por;
        int32_t pos;
        int32_t gdl;
        size_t des;   // doubles in the displacement file
        const char *fichero;
    };
    const caso casos[] = {
        {"bloque tras el fin", 1, 1, 12, "E.EHP"},
        {"posicion negativa", -24, 1, 12, "E.EHP"},
        {"incognita 0", 0, 0, 12, "D.DES"},
        {"incognita mayor que numvar", 0, -7, 12, "D.DES"},
        {"desplazamientos cortos", 0, 1, 11, "D.DES"},
    };
    for (const caso &c : casos) {
        malla m;
        m.anyade(0, 0, 1, 0, 0, 1, c.pos);
        m.t[0].vertices[2].gdl[3] = c.gdl;
        FILE *fe = fichero("/E.EHP", ehp(1, 2));
        FILE *fd = fichero("/D.DES", std::vector<double>(c.des, 1.0));
        array_t *l = reinterpret_cast<array_t *>(1);
        const std::vector<std::string> cajas =
            prueba_informes([&] { l = esftrian_nudos(m.lista(), nullptr, fe, fd, 2, 6, nullptr, nullptr); });
        EXPECT_EQ(l, nullptr) << c.por;
        ASSERT_EQ(cajas.size(), 1u) << c.por;
        EXPECT_NE(cajas[0].find(c.fichero), std::string::npos) << c.por << ": " << cajas[0];
        lc_fclose(fe);
        lc_fclose(fd);
    }
}

// The progress window reads its heading from the wall catalog.
class NudosMuroTextos : public PruebaArranque {};

TEST_F(NudosMuroTextos, EsfuerzosSinPromediarDeCadaEsquina)
{
    malla m;
    m.anyade(0, 0, 1, 0, 1, 1, 0);
    m.anyade(0, 0, 1, 1, 0, 1, 24);
    FILE *fe = fichero("/E.EHP", ehp(2, 2));
    progreso_t *p = prg_crea(NULL, NULL, "prueba", 25, 80, FALSO, CIERTO, tmpfile(), FALSO, FALSO);
    array_t *r = esftrian_esfuerzos_triangulos(m.lista(), fe, 2, &p);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(arr_GetNumElementos(r), 6u);
    EXPECT_DOUBLE_EQ(arr_GetDouble((const array_t *)arr_GetPuntero(r, 3 * 1 + 2), 8 * 1 + 5), 1215.0);
    arr_DestruirPunteros(r, [](void *a) { arr_Destruir((array_t *)a); });
    prg_fin(p);
    lc_fclose(fe);
}

// The user closes the progress window (Cancel, then Yes) during the read:
// nothing comes back, the window record is gone and nothing is kept (the
// leak check of the sanitizers stands guard).
TEST_F(NudosMuroTextos, CerrarLaVentanaDeAvanceNoDevuelveNada)
{
    plat_ventana_reinicia();
    malla m;
    for (int t = 0; t < 20; t++) m.anyade(t, 0, t + 1, 0, t, 1, 24 * t);
    FILE *fe = fichero("/E.EHP", ehp(20, 1));
    for (bool indices : {false, true}) {
        progreso_t *p = prg_crea_grande(NULL, NULL, "prueba");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(prg_cancelado(&p), FALSO);   // enables the button
        plat_rect_t r;
        ASSERT_TRUE(plat_ventana_rect(p->ventana->hwndCancelar, &r));
        plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, PLAT_BOTON_IZQUIERDO);
        plat_caja_encola_respuesta(PLAT_ID_SI);
        array_t *ind = reinterpret_cast<array_t *>(1);
        array_t *l = esftrian_nudos(m.lista(), nullptr, fe, nullptr, 1, 0, indices ? &ind : nullptr, &p);
        EXPECT_EQ(l, nullptr);
        EXPECT_EQ(p, nullptr);
        if (indices) {
            EXPECT_EQ(ind, nullptr);
        }
        if (p != nullptr) prg_fin(p);
    }
    lc_fclose(fe);
    plat_ventana_reinicia();
}

}   // namespace
