// Tests of the groups of drawings laid side by side: the offsets and the
// group outline, the duplicates hidden and placed under the piece they
// repeat, the table data and pieces that leave with the last drawing, the
// group index of the head's operations, and a group of 100 drawings.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "datotabl.h"
#include "dibualin.h"
#include "dibujos.h"
#include "interior.h"
#include "polidibu.h"
#include "poliarray.h"
#include "polig.h"
#include "prueba_composicion.h"
#include "prueba_informes.h"
#include "prueba_unidad.h"
#include "velkidx.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const CONTORNOS = "/usr/VELK/CONTORNO";

typedef std::vector<std::pair<double, double>> puntos_t;

class Alineados : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    idx_fichero_t *f = nullptr;
    std::vector<dibujos_t *> dibujos;

    void SetUp() override
    {
        // The environment catalog names the group outline (text 1207).
        prueba_escribe_catalogo_entorno(unidad, 2300, {{1207, "Grupo de prueba"}});
        idx_crea_fichero(CONTORNOS, 40);
        f = idx_abre_exigiendo(CONTORNOS, IDX_FICH_ESCRITURA, FALSO);
    }
    void TearDown() override
    {
        for (dibujos_t *d : dibujos) {
            if (d->dibujo_alineado != nullptr) dibujos_suelta_alineado(d, CIERTO);
            dibujos_destruye(&d);
        }
        if (f != nullptr) idx_cierra_abierto(f);
    }
    // Stores a rectangle from (0, 0) under a key.
    void contorno(const std::string &clave, double ancho, double alto)
    {
        char *c = idx_clave_rellena(f, clave.c_str());
        array_t *r = prueba_rectangulo(0, 0, ancho, alto);
        ASSERT_TRUE(polig_graba_idx(f, c, r, clave.c_str()));
        arr_Destruir(r);
        mem_free(c);
    }
    // A drawing of pieces of the given keys; the first piece brings one
    // table-data record of `filas` rows.
    dibujos_t *dibujo(const std::vector<std::string> &claves, uint32_t filas = 0)
    {
        dibujos_t *d = dibujos_crea_en_familia(0, (uint32_t)dibujos.size());
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        for (const std::string &k : claves) {
            polidibu_t *p = polidibu_crea();
            interior_pon_fichero(p->interior, k.c_str(), 0, 0);
            arr_AnyadirPuntero(d->poligonos, p);
        }
        datotabl_t *t = datotabl_crea();
        t->num_filas_tabla = filas;
        t->altura_filas = 0.5;
        arr_AnyadirPuntero(dibujos_poligono(d, 0)->datos_tabla, t);
        dibujos.push_back(d);
        return d;
    }
    static puntos_t puntos(const array_t *poli)
    {
        puntos_t r;
        for (uint32_t i = 0; i < arr_GetNumElementos(poli); i++) {
            double x, y;
            arr_GetPunto2D(poli, i, &x, &y);
            r.push_back({x, y});
        }
        return r;
    }
};

uint32_t ocultas(const dibujos_t *d)
{
    uint32_t n = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(d->poligonos); i++) n += dibujos_esta_oculto(d, i);
    return n;
}

}   // namespace

TEST_F(Alineados, ElSegundoSeAlineaConElPrimeroYElContornoEsLaEnvolvente)
{
    contorno("A.FPL", 10, 4);
    contorno("B.FPL", 6, 8);
    dibujos_t *a = dibujo({"A.FPL"}), *b = dibujo({"B.FPL"});
    ASSERT_TRUE(dibujos_alinea(a, a, 0));
    ASSERT_TRUE(dibujos_alinea(a, b, 1));
    EXPECT_EQ(dibujos_obtener_num_dibujos_alineados(a), 2u);
    EXPECT_EQ(dibujos_devuelve_num_poligs(a), 1u);   // the group outline alone

    array_t *polis = arr_Crear(0, elem_PUNTERO, 0), *nombres = arr_Crear(0, elem_CADENA, 0);
    ASSERT_TRUE(dibujos_obtener_poligonos(a, polis, nombres, 0, f));
    ASSERT_EQ(arr_GetNumElementos(polis), 1u);
    // B (6 x 8) moved right to A's edge at x 10, its centre line y 4 down to
    // A's y 2: by (10, -2).  The hull of [0, 10] x [0, 4] and [10, 16] x
    // [-2, 6], counter-clockwise from its lowest leftmost point, every vertex
    // a vertex of one of them.
    double ox, oy;
    arr_GetPunto2D(a->dibujo_alineado->desplazamientos, 1, &ox, &oy);
    EXPECT_EQ(ox, 10.0);
    EXPECT_EQ(oy, -2.0);
    const puntos_t esperado = {{0, 0}, {10, -2}, {16, -2}, {16, 6}, {10, 6}, {0, 4}};
    EXPECT_EQ(puntos((const array_t *)arr_GetPuntero(polis, 0)), esperado);
    EXPECT_STREQ(arr_GetCADENA(nombres, 0), "Grupo de prueba");
    poliarray_destruye(&polis);
    arr_Destruir(nombres);

    // Placed on sheet 3 with the group outline at (20, 30): each first
    // piece at that point plus its offset.
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(p, 20, 30);
    dibujos_asigna_plano(a, 3, p);
    double x, y;
    dibujos_obtener_posicion(b, 0, &x, &y);
    EXPECT_EQ(x, 30.0);
    EXPECT_EQ(y, 28.0);
    dibujos_obtener_posicion(a, 0, &x, &y);
    EXPECT_EQ(x, 20.0);
    EXPECT_EQ(y, 30.0);
    EXPECT_EQ(b->plano, 3u);
    // Read back as the head's insertion points, moved by (1, 1).
    array_t *leidos = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(leidos, 0, 0);
    uint32_t cont = 0;
    ASSERT_TRUE(dibujos_obtener_puntos_insercion(a, leidos, &cont, 1, 1, 1));
    EXPECT_EQ(cont, 1u);
    EXPECT_EQ(puntos(leidos), (puntos_t{{21, 31}}));
    // One point too few for a group that has more is refused.
    cont = 1;
    EXPECT_FALSE(dibujos_obtener_puntos_insercion(a, leidos, &cont, 1, 0, 0));
    arr_Destruir(leidos);
    arr_Destruir(p);

    // A head's first outline without height, or missing, gives nothing.
    dibujos_t *c = dibujo({"NO.FPL"});
    ASSERT_TRUE(dibujos_alinea(a, c, 1));
    array_t *otra = arr_Crear(0, elem_PUNTERO, 0);
    EXPECT_FALSE(dibujos_obtener_poligonos(a, otra, NULL, 0, f));
    EXPECT_EQ(arr_GetNumElementos(otra), 0u);
    poliarray_destruye(&otra);
}

TEST_F(Alineados, LasPiezasRepetidasSeOcultanYVanBajoLasQueRepiten)
{
    for (const char *k : {"H0", "K1", "K2", "K3", "S0"}) contorno(k, 2, 2);
    dibujos_t *cabeza = dibujo({"H0", "K1", "K2", "K3"}), *otro = dibujo({"S0", "K1", "K3"});
    ASSERT_TRUE(dibujos_alinea(cabeza, cabeza, 0));
    ASSERT_TRUE(dibujos_alinea(cabeza, otro, 1));
    // Pieces 1 and 2 of the second repeat head pieces 1 and 3: hidden, and
    // counted in the second's own count; no new associated piece.
    EXPECT_EQ(cabeza->dibujo_alineado->num_poligonos_asociados, 3u);
    EXPECT_EQ(dibujos_devuelve_num_poligs(cabeza), 4u);
    EXPECT_EQ(dibujos_esta_oculto(otro, 1), 1);
    EXPECT_EQ(dibujos_esta_oculto(otro, 2), 1);
    EXPECT_EQ(otro->ocultados, 2u);
    // Group index 2 is the head's piece 2 (K2).
    EXPECT_STREQ(dibujos_obtener_clave(cabeza, 2), "K2");
    EXPECT_STREQ(dibujos_obtener_clave(cabeza, 0), "H0");
    EXPECT_EQ(dibujos_obtener_clave(cabeza, 4), nullptr);

    // One point for the group and one for each associated piece.
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (double x : {0.0, 10.0, 20.0, 30.0}) arr_AnyadirPunto2D(p, x, 5);
    dibujos_asigna_plano(cabeza, 1, p);
    double x, y;
    dibujos_obtener_posicion(otro, 1, &x, &y);   // K1 under the head's K1
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, 5.0);
    dibujos_obtener_posicion(otro, 2, &x, &y);   // K3 under the head's K3
    EXPECT_EQ(x, 30.0);
    dibujos_obtener_posicion(cabeza, 3, &x, &y);
    EXPECT_EQ(x, 30.0);
    arr_Destruir(p);

    // Hiding and showing by group index, counted in each piece's drawing.
    const struct {
        const char *paso;
        void (*haz)(dibujos_t *);
        uint32_t cabeza, otro;
    } pasos[] = {
        {"ocultar la pieza 1 de la cabeza", [](dibujos_t *d) { dibujos_oculta(d, 1); }, 1, 2},
        {"otra vez", [](dibujos_t *d) { dibujos_oculta(d, 1); }, 1, 2},
        {"ocultar el contorno del grupo", [](dibujos_t *d) { dibujos_oculta(d, 0); }, 2, 2},
        {"mostrar la pieza 1", [](dibujos_t *d) { dibujos_muestra(d, 1); }, 1, 2},
        {"mostrar todas", [](dibujos_t *d) { dibujos_muestra_todos(d); }, 0, 2},
    };
    for (const auto &s : pasos) {
        s.haz(cabeza);
        EXPECT_EQ(cabeza->ocultados, s.cabeza) << s.paso;
        EXPECT_EQ(otro->ocultados, s.otro) << s.paso;
        EXPECT_EQ(ocultas(cabeza), cabeza->ocultados) << s.paso;
        EXPECT_EQ(ocultas(otro), otro->ocultados) << s.paso;
    }
}

TEST_F(Alineados, ElUltimoSeVaConSusDatosYSusPiezas)
{
    for (const char *k : {"A0", "A1", "B0", "B1", "C0"}) contorno(k, 3, 2);
    dibujos_t *a = dibujo({"A0", "A1"}, 0), *b = dibujo({"B0", "B1"}, 4), *c = dibujo({"C0"}, 2);
    ASSERT_TRUE(dibujos_alinea(a, a, 0));
    EXPECT_EQ(dibujos_aporta_filas_a_la_tabla(a), 0);
    ASSERT_TRUE(dibujos_alinea(a, b, 1));
    ASSERT_TRUE(dibujos_alinea(a, c, 1));
    dibualin_t *r = a->dibujo_alineado;
    EXPECT_EQ(arr_GetNumElementos(r->datos_tabla), 3u);
    EXPECT_EQ(dibujos_aporta_filas_a_la_tabla(a), 1);
    EXPECT_EQ(arr_GetNumElementos(dibujos_datos_tabla(a, 0)), 3u);   // the merged data
    EXPECT_EQ(dibujos_devuelve_num_poligs(a), 3u);                    // A1, B1
    EXPECT_EQ(dibujos_datos_tabla(a, 2), dibujos_poligono(b, 1)->datos_tabla);

    // The visible outlines at their places: the group's, then A1 and B1.
    array_t *polis = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_TRUE(dibujos_obtener_poligonos_visibles(a, polis, NULL, f));
    EXPECT_EQ(arr_GetNumElementos(polis), 3u);
    poliarray_destruye(&polis);

    ASSERT_TRUE(dibujos_quita_ultimo_alineado(a));   // C leaves
    EXPECT_EQ(arr_GetNumElementos(r->datos_tabla), 2u);
    EXPECT_EQ(dibujos_devuelve_num_poligs(a), 3u);
    ASSERT_TRUE(dibujos_quita_ultimo_alineado(a));   // B leaves, with B1
    EXPECT_EQ(arr_GetNumElementos(r->datos_tabla), 1u);
    EXPECT_EQ(dibujos_devuelve_num_poligs(a), 2u);
    EXPECT_EQ(dibujos_aporta_filas_a_la_tabla(a), 0);
    // The head alone leaves too: the group is empty, its merged data kept,
    // and the head answers for its own pieces again.
    ASSERT_TRUE(dibujos_quita_ultimo_alineado(a));
    EXPECT_EQ(dibujos_obtener_num_dibujos_alineados(a), 0u);
    EXPECT_EQ(r->num_poligonos_asociados, 0u);
    EXPECT_EQ(arr_GetNumElementos(r->datos_tabla), 1u);
    EXPECT_EQ(dibujos_devuelve_num_poligs(a), 2u);
    EXPECT_STREQ(dibujos_obtener_clave(a, 1), "A1");
    EXPECT_FALSE(dibujos_quita_ultimo_alineado(a));
    dibujos_suelta_alineado(a, CIERTO);
    EXPECT_EQ(a->dibujo_alineado, nullptr);
}

TEST_F(Alineados, UnGrupoDeCienDibujos)
{
    contorno("CABEZA", 2, 2);
    dibujos_t *cabeza = dibujo({"CABEZA", "C1"});
    ASSERT_TRUE(dibujos_alinea(cabeza, cabeza, 0));
    for (int k = 1; k < 100; k++) {
        const std::string n = "D" + std::to_string(k);
        contorno(n, 1 + k % 3, 2);
        ASSERT_TRUE(dibujos_alinea(cabeza, dibujo({n, n + "_1", "C1"}), 1)) << k;
    }
    // C1 once, then each drawing's own second piece; every third piece a
    // repeat of C1, hidden.
    EXPECT_EQ(dibujos_obtener_num_dibujos_alineados(cabeza), 100u);
    EXPECT_EQ(dibujos_devuelve_num_poligs(cabeza), 1u + 1u + 99u);
    for (size_t k = 1; k < dibujos.size(); k++) EXPECT_EQ(dibujos[k]->ocultados, 1u) << k;
    array_t *polis = arr_Crear(0, elem_PUNTERO, 0);
    EXPECT_FALSE(dibujos_obtener_poligonos(cabeza, polis, NULL, 0, f)) << "the second pieces have no outline";
    poliarray_destruye(&polis);
    // The offsets lay them end to end: the 100th starts at the sum of the
    // widths before it.
    polis = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_TRUE(dibualin_poligono_envolvente(cabeza->dibujo_alineado, polis, NULL, 0, 1, f));
    double suma = 2;
    for (int k = 1; k < 99; k++) suma += 1 + k % 3;
    double ox, oy;
    arr_GetPunto2D(cabeza->dibujo_alineado->desplazamientos, 99, &ox, &oy);
    EXPECT_DOUBLE_EQ(ox, suma);
    EXPECT_DOUBLE_EQ(oy, 0.0);
    poliarray_destruye(&polis);
    for (int k = 99; k >= 1; k--) {
        ASSERT_TRUE(dibujos_quita_ultimo_alineado(cabeza));
        EXPECT_EQ(dibujos_devuelve_num_poligs(cabeza), 2u + (uint32_t)k - 1u) << k;
    }
}
