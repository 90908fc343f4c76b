// Tests of a large drawing cut to its sheet, checked with the sheet's own
// placing: over three square sizes every drawing that comes back is placed
// on an empty sheet of the size it was cut for, every occupied cell lands
// in exactly one drawing, the cuts run from 0 to the grid's rows and
// columns, and the fit cache spares the test of a block whose rectangle did
// not change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "cplano.h"
#include "dibujos.h"
#include "dibujos2.h"
#include "formato.h"
#include "interior.h"
#include "polidibu.h"
#include "prueba_composicion.h"
#include "prueba_dibujos_lst.h"
#include "prueba_unidad.h"
#include "velkidx.h"

namespace {

// filas x columnas square cells of lado cm, border rows and columns 1 cm;
// cell (r, c) shows "\OBRA\F<r>_<c>.FPL" unless listed empty.
grande_lst rejilla(unsigned filas, unsigned columnas, double lado,
                   const std::vector<std::pair<unsigned, unsigned>> &vacias = {}, bool todas_vacias = false)
{
    grande_lst m;
    m.filas = filas;
    m.columnas = columnas;
    m.alturas.assign(filas + 2, lado);
    m.anchuras.assign(columnas + 2, lado);
    m.alturas.front() = m.alturas.back() = m.anchuras.front() = m.anchuras.back() = 1;
    m.celdas = prueba_marco_lst(filas, columnas);
    for (unsigned r = 1; r <= filas && !todas_vacias; r++)
        for (unsigned c = 1; c <= columnas; c++) {
            if (std::find(vacias.begin(), vacias.end(), std::make_pair(r, c)) != vacias.end()) continue;
            const std::string fpl = "\\OBRA\\F" + std::to_string(r) + "_" + std::to_string(c) + ".FPL";
            m.celdas[c + (size_t)r * (columnas + 2)] = {true, "C", 1, "C", fpl, 0, {}};
        }
    return m;
}

struct PartirGrande : ::testing::Test {
    UnidadPrueba unidad;
    idx_fichero_t *contornos = nullptr;
    formarray_t *formatos = nullptr, *falsos = nullptr;
    std::string dir;
    int n = 0;
    void SetUp() override
    {
        prueba_escribe_fuente_composicion(unidad);
        // three square sizes without margins, the larger first: 40, 30, 25 cm
        formatos = formarray_crea_falso();
        formatos->margenIzq = formatos->margenDer = formatos->margenSup = formatos->margenInf = 0;
        formarray_anyade_formato(formatos, formato_crea("G", 400, 400));
        formarray_anyade_formato(formatos, formato_crea("M", 300, 300));
        formarray_anyade_formato(formatos, formato_crea("P", 250, 250));
        falsos = formarray_crea_falso();
        dir = unidad.en("HISTORICO");
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        if (contornos != nullptr) idx_cierra_abierto(contornos);
        formarray_destruye(&formatos);
        formarray_destruye(&falsos);
    }
    // A fresh contour file, and the grid read from the list's text.
    dibujos2_t *lee(const grande_lst &m)
    {
        if (contornos != nullptr) idx_cierra_abierto(contornos);
        const std::string nombre = "/usr/VELK/CONT" + std::to_string(n++);
        idx_crea_fichero(nombre.c_str(), 40);
        contornos = idx_abre_exigiendo(nombre.c_str(), IDX_FICH_ESCRITURA, FALSO);
        const std::string texto = prueba_entrada_grande_lst(m);
        FILE *fi = tmpfile();
        fwrite(texto.data(), 1, texto.size(), fi);
        rewind(fi);
        ctxt_t t;
        uint16_t tipo = 0;
        std::string linea;
        dibujos2_t *g = dibujos2_crea();
        BOOL vacio = FALSO;
        const BOOL ok = ctxt_abre(&t, fi, "DIBUJOS.LST") && ctxt_lee_ushort(&t, &tipo) &&
                        ctxt_lee_nombre(&t, &linea) && dibujos2_lee_lista(g, contornos, &t, &vacio);
        EXPECT_TRUE(ok) << t.error;
        ctxt_cierra(&t);
        fclose(fi);
        return g;
    }
};

struct CasoGrande {
    const char *que;
    grande_lst rejilla;
    double caj_ancho, caj_alto;   // the family's title block, 0: none
    int32_t formato;              // the size the drawings must fit (the cut's or the one tried after it)
    std::vector<uint32_t> tope_fila, tope_columna;   // cuts at size 2 (empty: a cell does not fit)
    size_t dibujos;
};

}   // namespace

TEST_F(PartirGrande, CadaDibujoCabeEnSuHojaYCadaCeldaEstaEnUnoSolo)
{
    const CasoGrande casos[] = {
        // 22 x 22 fits 25: one drawing, no cut asked for
        {"entera", rejilla(2, 2, 10), 0, 0, 2, {0, 2}, {0, 2}, 1},
        // 42 x 32: blocks of 2 x 2 cells (22 x 22)
        {"cuatro bloques", rejilla(3, 4, 10), 0, 0, 2, {0, 2, 3}, {0, 2, 4}, 4},
        // the last block's cells empty: three drawings of four blocks
        {"un bloque vacio", rejilla(3, 4, 10, {{3, 3}, {3, 4}}), 0, 0, 2, {0, 2, 3}, {0, 2, 4}, 3},
        // one row: only columns grow, 22 + 22 + 12
        {"una fila", rejilla(1, 5, 10), 0, 0, 2, {0, 1}, {0, 2, 4, 5}, 3},
        // a 10 x 5 title block in the corner: one row of two cells a drawing
        {"con cajetin", rejilla(3, 4, 10), 10, 5, 2, {0, 1, 2, 3}, {0, 2, 4}, 6},
        // a cell of 30 x 30 fits neither 25 nor 30: four drawings cut for 40
        {"solo el formato mayor", rejilla(2, 2, 28), 0, 0, 0, {}, {}, 4},
        // a 1 x 1 grid of 42 x 42 fits no size: one drawing after size 0
        {"ninguno cabe", rejilla(1, 1, 40), 0, 0, -1, {}, {}, 1},
        // nothing occupied: nothing comes back
        {"sin celdas ocupadas", rejilla(2, 3, 10, {}, true), 0, 0, 2, {0, 2}, {0, 3}, 0},
    };
    for (const CasoGrande &k : casos) {
        SCOPED_TRACE(k.que);
        dibujos2_t *g = lee(k.rejilla);
        caj_t *caj = k.caj_ancho > 0 ? caj_crea(k.caj_ancho, k.caj_alto, NULL) : nullptr;
        std::vector<uint32_t> tf, tc;
        EXPECT_EQ(dibujos2_calcula_cortes(g, &tf, &tc, caj, 2, contornos, formatos), k.tope_fila.empty() ? 0 : 1);
        EXPECT_EQ(tf, k.tope_fila);
        EXPECT_EQ(tc, k.tope_columna);
        dibujos2_destruye(&g);

        g = lee(k.rejilla);
        array_t *nuevos = NULL;
        const uint32_t n = dibujos2_parte(g, &nuevos, caj, 2, "CUADRO", contornos, formatos);
        ASSERT_EQ(n, k.dibujos);
        EXPECT_EQ(nuevos == NULL, n == 0);
        if (k.formato == 2 && k.tope_fila.size() == 2 && k.tope_columna.size() == 2) {
            EXPECT_EQ(g->encajes_pedidos, 0u);   // the whole grid fitted at once
        }
        // each occupied cell's plot file in exactly one drawing
        std::map<std::string, int> vistas;
        for (uint32_t i = 0; i < n; i++) {
            const dibujos_t *d = (const dibujos_t *)arr_GetPuntero(nuevos, i);
            const interior_t *in = dibujos_poligono(d, 0)->interior;
            for (uint32_t c = 0; c < arr_GetNumElementos(in->NombreficherosGraficos); c++) {
                const char *f = arr_GetCADENA(in->NombreficherosGraficos, c);
                if (f != NULL && f[0] != '\0') vistas[f]++;
            }
            // placed on an empty sheet of its size by the sheet's own rule
            if (k.formato >= 0) {
                uint32_t contador = 0;
                cplano_t *p = cplano_crea(k.formato, 1, caj, formatos, falsos, &contador, dir.c_str());
                ASSERT_NE(p, nullptr);
                dibujos_t *copia = dibujos_duplica(d);
                const BOOL cabe = cplano_coloca_dibujo(p, copia, contornos, &contador, dir.c_str());
                EXPECT_TRUE(cabe) << "dibujo " << i;
                if (!cabe) dibujos_destruye(&copia);
                cplano_destruye(&p);
            }
        }
        for (unsigned r = 1; r <= k.rejilla.filas; r++)
            for (unsigned c = 1; c <= k.rejilla.columnas; c++) {
                const celda_lst &cel = k.rejilla.celdas[c + (size_t)r * (k.rejilla.columnas + 2)];
                if (cel.fichero.empty()) continue;
                EXPECT_EQ(vistas[cel.fichero], 1) << cel.fichero;
            }
        if (nuevos != NULL) arr_DestruirPunteros(nuevos, dibujos_destruye_elemento);
        if (caj != nullptr) caj_destruye(&caj);
        dibujos2_destruye(&g);
    }
}

// Three rows of one column, the middle row empty: growing from one row to
// two leaves the block's rectangle as it was (the empty row drops out), so
// of the three blocks tested the second comes from the cache.
TEST_F(PartirGrande, UnBloqueDelMismoRectanguloQueElAnteriorNoSePruebaOtraVez)
{
    dibujos2_t *g = lee(rejilla(3, 1, 10, {{2, 1}}));
    std::vector<uint32_t> tf, tc;
    ASSERT_EQ(dibujos2_calcula_cortes(g, &tf, &tc, NULL, 2, contornos, formatos), 1);
    EXPECT_EQ(tf, (std::vector<uint32_t>{0, 3}));
    EXPECT_EQ(tc, (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(g->encajes_pedidos, 3u);
    EXPECT_EQ(g->encajes_hechos, 2u);
    dibujos2_destruye(&g);
}

// A block of the same rectangle as the one tested before it but with an
// extra piece more is tested again: the second row has no height and its
// cell brings a 24 x 24 anchorage, which leaves no room for the 12 x 12
// block on a 25 x 25 sheet.  Taken from the block before, the first two
// rows were kept together as fitting; tested, no block holding that row
// fits, and the cut at this size fails.
TEST_F(PartirGrande, UnBloqueDeIgualRectanguloConOtraPiezaSePruebaOtraVez)
{
    grande_lst m = rejilla(3, 1, 10);
    m.alturas[2] = 0;
    pieza_lst p;
    p.contorno = prueba_rectangulo_lst(0, 0, 24, 24);
    p.nombre_contorno = "ANCLAJE";
    p.fichero = "\\OBRA\\ANCLAJE.FPL";
    m.celdas[1 + 2 * 3].extra.push_back(p);
    dibujos2_t *g = lee(m);
    std::vector<uint32_t> tf, tc;
    EXPECT_EQ(dibujos2_calcula_cortes(g, &tf, &tc, NULL, 2, contornos, formatos), 0);
    EXPECT_TRUE(tf.empty());
    EXPECT_EQ(g->encajes_hechos, g->encajes_pedidos);
    dibujos2_destruye(&g);
}
