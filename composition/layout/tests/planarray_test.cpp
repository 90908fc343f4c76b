// Tests of the array of sheets: sheets added until the grid is laid out
// again with their origins by hand, the sheet under a point, deleting a
// sheet and the empty ones with the drawings renumbered and the history
// files gone, the family test, the smallest size for a title block, and the
// array's record written and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "caj.h"
#include "comptxt.h"
#include "cplano.h"
#include "dibujos.h"
#include "formato.h"
#include "interior.h"
#include "matrsime.h"
#include "planarray.h"
#include "polidibu.h"
#include "polig.h"
#include "prueba_composicion.h"
#include "superfam.h"
#include "tablaray.h"
#include "prueba_unidad.h"
#include "velkidx.h"
#include "velkspy.h"

namespace {

// Line n (1 = first) of a text, with its newline.
std::string linea(const std::string &texto, int n)
{
    size_t p = 0;
    for (int i = 1; i < n; i++) p = texto.find('\n', p) + 1;
    return texto.substr(p, texto.find('\n', p) + 1 - p);
}

class HojasDeUnaDistribucion : public ::testing::Test {
protected:
    std::string dir;
    uint32_t contador = 0;
    formarray_t *formatos = nullptr, *falsos = nullptr;
    caj_t *cajetin = nullptr;
    tablarray_t *tablas = nullptr;
    planarray_t *a = nullptr;
    void SetUp() override
    {
        std::string plantilla = ::testing::TempDir() + "planarrayXXXXXX";
        char *d = mkdtemp(plantilla.data());
        ASSERT_NE(d, nullptr);
        dir = d;
        formatos = formarray_crea_falso();
        formarray_anyade_formato(formatos, formato_crea("A0", 1189, 841));
        formarray_anyade_formato(formatos, formato_crea("A1", 840, 594));
        formarray_anyade_formato(formatos, formato_crea("A4", 297, 210));
        falsos = formarray_crea_falso();
        formarray_anyade_formato(falsos, formato_crea("FALSO1", 600, 297));
        cajetin = caj_crea(18, 6, "/usr/VELK/CAJETIN.FPL");
        tablas = tablarray_crea();
        a = planarray_crea();
    }
    void TearDown() override
    {
        planarray_destruye(&a);
        tablarray_libera(&tablas);
        caj_destruye(&cajetin);
        formarray_destruye(&formatos);
        formarray_destruye(&falsos);
        std::filesystem::remove_all(dir);
    }
    BOOL nuevo(int32_t formato = 1)
    {
        BOOL rehecha = FALSO;
        EXPECT_NE(planarray_nuevo_plano(a, formato, cajetin, formatos, falsos, &contador, dir.c_str(), &rehecha),
                  nullptr);
        return rehecha;
    }
    // A drawing of one piece of family f, put on sheet i.
    void dibujo_en(uint32_t i, uint32_t familia)
    {
        dibujos_t *d = dibujos_crea_en_familia(familia, 0);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        polidibu_t *p = polidibu_crea();
        interior_pon_fichero(p->interior, "P0.FPL", 0, 0);
        p->x = 3;
        p->y = 4;
        arr_AnyadirPuntero(d->poligonos, p);
        d->plano = i;
        cplano_anyade_dibujo(a->planos[i], d);
    }
    std::string historico(uint32_t n) const { return dir + "/pla" + std::to_string(n) + ".his"; }
};

TEST_F(HojasDeUnaDistribucion, LasHojasSeAnyadenHastaRehacerLaRejillaYSeEncuentranPorUnPunto)
{
    EXPECT_TRUE(nuevo());   // the first sheet lays the grid out
    nuevo();
    EXPECT_TRUE(nuevo());   // three A1 sheets: 2 rows of 2 columns
    EXPECT_EQ(rejilla_num_filas(a->rejilla), 2u);
    EXPECT_EQ(rejilla_num_columnas(a->rejilla), 2u);
    EXPECT_FALSE(nuevo());  // the fourth takes the free cell
    ASSERT_EQ(planarray_num_planos(a), 4u);
    // Cells 1.2 x 84 = 100.8 by 1.2 x 59.4 = 71.28, origins 1/24 of a cell
    // in (4.2, 2.97), rows top first.
    const double esperados[4][2] = {{4.2, 74.25}, {105.0, 74.25}, {4.2, 2.97}, {105.0, 2.97}};
    for (uint32_t s = 0; s < 4; s++) {
        EXPECT_EQ(a->planos[s]->num_plano, (int32_t)s);
        EXPECT_NEAR(a->planos[s]->origen_x, esperados[s][0], 1e-9) << s;
        EXPECT_NEAR(a->planos[s]->origen_y, esperados[s][1], 1e-9) << s;
        uint32_t k = 9;
        EXPECT_TRUE(planarray_plano_en_punto(a, esperados[s][0] + 42, esperados[s][1] + 29.7, &k, FALSO, formatos,
                                             falsos));
        EXPECT_EQ(k, s);
    }
    uint32_t k = 9;
    // inside sheet 0's cell but left of its origin, and outside the grid
    EXPECT_FALSE(planarray_plano_en_punto(a, 2.0, 80.0, &k, FALSO, formatos, falsos));
    EXPECT_EQ(k, PLANARRAY_NINGUNO);
    EXPECT_FALSE(planarray_plano_en_punto(a, 300.0, 10.0, &k, FALSO, formatos, falsos));
    EXPECT_EQ(k, PLANARRAY_NINGUNO);
    EXPECT_TRUE(nuevo());   // a fifth: the grid again
    EXPECT_EQ(contador, 5u);
    // A size that is not there is refused, the array as it was.
    BOOL rehecha = FALSO;
    EXPECT_EQ(planarray_nuevo_plano(a, 7, cajetin, formatos, falsos, &contador, dir.c_str(), &rehecha), nullptr);
    EXPECT_EQ(planarray_num_planos(a), 5u);
}

TEST_F(HojasDeUnaDistribucion, BorrarUnaHojaYLasVaciasRenumeraLasDemasYSusDibujos)
{
    for (int i = 0; i < 5; i++) nuevo();
    dibujo_en(2, 0);
    dibujo_en(4, 0);
    ASSERT_TRUE(std::filesystem::exists(historico(0)));
    planarray_borra_plano(a, 0, formatos, falsos);
    EXPECT_FALSE(std::filesystem::exists(historico(0)));
    ASSERT_EQ(planarray_num_planos(a), 4u);
    for (uint32_t s = 0; s < 4; s++) EXPECT_EQ(a->planos[s]->num_plano, (int32_t)s);
    EXPECT_EQ(cplano_dibujo(a->planos[1], 0)->plano, 1u);
    EXPECT_EQ(cplano_dibujo(a->planos[3], 0)->plano, 3u);
    // 2 x 2 now full: the last sheet goes without a rebuild; in a grid of
    // three, the last one alone in its row asks for one.
    EXPECT_FALSE(planarray_borra_plano(a, 3, formatos, falsos));   // its drawing goes with it
    EXPECT_TRUE(planarray_borra_plano(a, 2, formatos, falsos));
    EXPECT_FALSE(planarray_borra_plano(a, 7, formatos, falsos));   // past the sheets: nothing
    ASSERT_EQ(planarray_num_planos(a), 2u);
    // Empty sheets go; the one with a drawing becomes sheet 0 with its drawing.
    BOOL cambiado = FALSO;
    EXPECT_TRUE(planarray_receptor_borra_vacios(a, formatos, falsos));
    planarray_borra_vacios(a, &cambiado, formatos, falsos);
    EXPECT_FALSE(cambiado);   // nothing left to remove
    ASSERT_EQ(planarray_num_planos(a), 1u);
    EXPECT_EQ(a->planos[0]->num_plano, 0);
    EXPECT_EQ(cplano_dibujo(a->planos[0], 0)->plano, 0u);
    EXPECT_NEAR(a->planos[0]->origen_x, 4.2, 1e-9);
    // The only sheet goes with its history file, and the grid is empty.
    const std::string h = historico(2);
    ASSERT_TRUE(std::filesystem::exists(h));
    EXPECT_TRUE(planarray_borra_plano(a, 0, formatos, falsos));
    EXPECT_FALSE(std::filesystem::exists(h));
    EXPECT_EQ(planarray_num_planos(a), 0u);
    EXPECT_EQ(rejilla_num_filas(a->rejilla), 0u);
    // A sheet put in place of another takes its number; the old history can go.
    nuevo();
    nuevo();
    cplano_t *p = cplano_crea(0, 9, cajetin, formatos, falsos, &contador, dir.c_str());
    const std::string viejo = historico(5);
    ASSERT_TRUE(std::filesystem::exists(viejo));
    planarray_pon_plano(a, 0, p, CIERTO);
    EXPECT_FALSE(std::filesystem::exists(viejo));
    EXPECT_EQ(a->planos[0]->num_plano, 0);
    EXPECT_EQ(a->planos[0]->formato_de_plano, 0);
}

TEST_F(HojasDeUnaDistribucion, FamiliasQueAdmiteUnaHojaYTamanyoMinimoDelCajetin)
{
    matrsime_t *m = matrsime_crea();
    matrsime_inicia(m, 3, '0');
    matrsime_pon(m, 0, 1, CIERTO);   // families 0 and 1 go together; 2 alone
    famplano_pon_dep(a->datos, m);
    nuevo();
    nuevo();
    dibujo_en(0, 0);
    dibujo_en(0, 1);
    EXPECT_TRUE(planarray_plano_admite_familia(a, 0, 0));
    EXPECT_TRUE(planarray_plano_admite_familia(a, 0, 1));
    EXPECT_FALSE(planarray_plano_admite_familia(a, 0, 2));
    EXPECT_FALSE(planarray_plano_tiene_familia(a, 0, 2));
    EXPECT_TRUE(planarray_plano_admite_familia(a, 1, 2));   // an empty sheet takes any family
    EXPECT_TRUE(planarray_plano_tiene_familia(a, 1, 2));
    dibujo_en(1, 2);
    EXPECT_FALSE(planarray_plano_admite_familia(a, 1, 0));
    EXPECT_TRUE(planarray_plano_tiene_familia(a, 1, 2));

    // Usable sizes with 1 cm margins all round: A0 116.9 x 82.1, A1 82 x
    // 57.4, A4 27.7 x 19.
    formatos->margenIzq = formatos->margenDer = formatos->margenSup = formatos->margenInf = 1.0;
    struct minimo {
        double ancho, alto;
        int32_t esperado;
    } minimos[] = {
        {18, 6, 2},          // every size holds it
        {27.8, 6, 1},        // wider than A4's 27.7
        {27.7, 19, 2},       // exactly A4's usable area
        {20, 19.1, 1},       // higher than A4's 19
        {82, 57.5, 0},
        {117, 10, -1},       // wider than A0's 116.9
    };
    for (const minimo &c : minimos) {
        caj_t *caj = caj_crea(c.ancho, c.alto, nullptr);
        planarray_formato_minimo(a, caj, formatos);
        EXPECT_EQ(a->formato_minimo, c.esperado) << c.ancho << " x " << c.alto;
        caj_destruye(&caj);
    }
}

TEST_F(HojasDeUnaDistribucion, ElRegistroDelArrayIdaYVuelta)
{
    famplano_pon_descripcion(a->datos, "Trazador");
    a->datos->periferico = 1;
    matrsime_t *m = matrsime_crea();
    matrsime_inicia(m, 2, '0');
    famplano_pon_dep(a->datos, m);
    a->formato_minimo = 1;
    for (int i = 0; i < 3; i++) nuevo();
    dibujo_en(1, 0);
    dibujo_en(2, 1);
    auto graba = [&](planarray_t *x) {
        FILE *f = tmpfile();
        EXPECT_TRUE(planarray_graba(x, f, formatos, falsos));
        std::string s = prueba_lee_flujo(f);
        fclose(f);
        return s;
    };
    const std::string texto = graba(a);
    ASSERT_EQ(planarray_num_planos(a), 2u);   // the empty sheet was removed before writing
    EXPECT_EQ(texto.rfind("Trazador\n1\t\n2\t\n0\t\n2\t\n", 0), 0u) << texto;
    const superfam_perifericos_t perifericos = {formatos, formatos};
    const std::vector<const formarray_t *> todos_falsos = {falsos};
    const formarray_t *fo = nullptr, *fa = nullptr;
    BOOL usa_falso = CIERTO;
    {
        FILE *f = prueba_flujo(texto);
        ctxt_t t;
        ASSERT_TRUE(ctxt_abre(&t, f, "LUMBRA.EDI"));
        planarray_t *b = planarray_crea();
        ASSERT_TRUE(planarray_lee(b, &t, 0, 1, perifericos, todos_falsos, tablas, &fo, &fa, &usa_falso)) << t.error;
        ctxt_cierra(&t);
        fclose(f);
        EXPECT_EQ(fo, formatos);
        EXPECT_EQ(fa, falsos);
        EXPECT_FALSE(usa_falso);
        ASSERT_EQ(planarray_num_planos(b), 2u);
        EXPECT_EQ(cplano_dibujo(b->planos[1], 0)->plano, 1u);
        EXPECT_EQ(b->formato_minimo, 1);
        EXPECT_TRUE(famplano_iguales(a->datos, b->datos));
        EXPECT_EQ(graba(b), texto);
        planarray_destruye(&b);
    }
    // An array whose sheets are all empty is written with none and read back so.
    {
        planarray_t *vacio = planarray_crea();
        BOOL r = FALSO;
        planarray_nuevo_plano(vacio, 1, cajetin, formatos, falsos, &contador, dir.c_str(), &r);
        const std::string v = graba(vacio);
        EXPECT_EQ(planarray_num_planos(vacio), 0u);
        FILE *f = prueba_flujo(v);
        ctxt_t t;
        ASSERT_TRUE(ctxt_abre(&t, f, "LUMBRA.EDI"));
        planarray_t *b = planarray_crea();
        EXPECT_FALSE(planarray_lee(b, &t, 0, 1, perifericos, todos_falsos, tablas, &fo, &fa, &usa_falso));
        // peripheral 65535 of a new array is not on the list (named at the
        // data's last line)
        EXPECT_EQ(t.error, "LUMBRA.EDI, línea 3: el periférico 65535 no está en la lista de periféricos de la "
                           "instalación");
        ctxt_cierra(&t);
        fclose(f);
        planarray_destruye(&b);
        planarray_destruye(&vacio);
    }
    // Faults: a peripheral list that shrank, a count past the file, a smallest
    // size past the sizes, more sheets than cells; the array as it was.
    struct danyo {
        std::string de, a;
        std::string error;
    } danyos[] = {
        {"Trazador\n1\t\n", "Trazador\n3\t\n", "LUMBRA.EDI, línea 4: el periférico 3 no está en la lista de periféricos de la instalación"},
        {"0\t\n2\t\n", "0\t\n900\t\n", "LUMBRA.EDI, línea 5: la cuenta pasa del final del fichero"},
        {"0\t\n2\t\n", "0\t\n3\t\n", "LUMBRA.EDI, línea 9: más hojas que sitios en la rejilla"},
        // line 9, formato_minimo: 3 is past the three sizes, -2 below -1
        {"\n1\t\n" + linea(texto, 10), "\n3\t\n" + linea(texto, 10),
         "LUMBRA.EDI, línea 9: tamaño mínimo fuera de la lista de tamaños"},
        {"\n1\t\n" + linea(texto, 10), "\n-2\t\n" + linea(texto, 10),
         "LUMBRA.EDI, línea 9: tamaño mínimo fuera de la lista de tamaños"},
    };
    for (const danyo &d : danyos) {
        std::string mal = texto;
        const size_t p = mal.find(d.de);
        ASSERT_NE(p, std::string::npos) << d.de;
        mal.replace(p, d.de.size(), d.a);
        FILE *f = prueba_flujo(mal);
        ctxt_t t;
        ASSERT_TRUE(ctxt_abre(&t, f, "LUMBRA.EDI"));
        planarray_t *b = planarray_crea();
        EXPECT_FALSE(planarray_lee(b, &t, 0, 1, perifericos, todos_falsos, tablas, &fo, &fa, &usa_falso));
        EXPECT_EQ(t.error, d.error);
        EXPECT_EQ(planarray_num_planos(b), 0u);
        EXPECT_EQ(b->datos->periferico, 65535u);
        ctxt_cierra(&t);
        fclose(f);
        planarray_destruye(&b);
    }
}

}   // namespace

TEST_F(HojasDeUnaDistribucion, CadaHojaSeRepartePorOrdenOLasDeUnaLista)
{
    UnidadPrueba unidad;
    idx_crea_fichero("/usr/VELK/CONTORNO", 40);
    idx_fichero_t *contornos = idx_abre_exigiendo("/usr/VELK/CONTORNO", IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(contornos, nullptr);
    char *c = idx_clave_rellena(contornos, "C.FPL");
    array_t *r = prueba_rectangulo(0, 0, 6, 6);
    ASSERT_TRUE(polig_graba_idx(contornos, c, r, "C.FPL"));
    arr_Destruir(r);
    mem_free(c);
    // Three A4 sheets without title block (usable 26.7 x 20 from (2.5,
    // 0.5)), each with a 6 x 6 drawing in its lower-left corner; spread,
    // it ends centred at (12.85, 7.5) within the loop's 0.1.
    for (uint32_t i = 0; i < 3; i++) {
        BOOL rehecha;
        cplano_t *p = planarray_nuevo_plano(a, 2, NULL, formatos, falsos, &contador, dir.c_str(), &rehecha);
        ASSERT_NE(p, nullptr);
        dibujos_t *d = dibujos_crea_en_familia(0, 0);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        polidibu_t *q = polidibu_crea();
        interior_pon_fichero(q->interior, "C.FPL", 0, 0);
        q->x = 2.5;
        q->y = 0.5;
        arr_AnyadirPuntero(d->poligonos, q);
        ASSERT_TRUE(cplano_coloca_dibujo_fijo(p, d, contornos, &contador, dir.c_str()));
    }
    auto x = [&](uint32_t i) { return dibujos_poligono(cplano_dibujo(a->planos[i], 0), 0)->x; };
    auto centrada = [&](uint32_t i) {
        const polidibu_t *q = dibujos_poligono(cplano_dibujo(a->planos[i], 0), 0);
        return std::fabs(q->x - 12.85) <= 0.1 && std::fabs(q->y - 7.5) <= 0.1;
    };
    BOOL cancelado = CIERTO;
    EXPECT_EQ(planarray_reparte(a, contornos, NULL, &cancelado, formatos, falsos, &contador, dir.c_str()), 0u);
    EXPECT_EQ(x(0), 2.5) << "a cancelled run spreads nothing";
    std::string aviso;
    array_t *lista = arr_Crear(0, elem_U_LONG, 0);
    arr_AnyadirULong(lista, 2);
    arr_AnyadirULong(lista, 9);
    EXPECT_EQ(planarray_reparte_lista(a, contornos, lista, formatos, falsos, &contador, dir.c_str(), &aviso), 1u);
    arr_Destruir(lista);
    EXPECT_EQ(aviso, "La hoja 9 no existe; no se reparte");
    EXPECT_TRUE(centrada(2));
    EXPECT_EQ(x(0), 2.5);
    EXPECT_EQ(x(1), 2.5);
    cancelado = FALSO;
    EXPECT_EQ(planarray_reparte(a, contornos, NULL, &cancelado, formatos, falsos, &contador, dir.c_str()), 2u)
        << "sheet 2 is even already";
    for (uint32_t i = 0; i < 3; i++) EXPECT_TRUE(centrada(i)) << i;
    idx_cierra_abierto(contornos);
}
