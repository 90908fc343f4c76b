// Tests of the large drawings of the drawings' list: the grid and its cells
// read with their flags and extra pieces, the blocks built from them (their
// rectangle, the rows and columns left out, the counts of shared pieces),
// the whole grid turned into one drawing, and the damaged entries refused by
// file and line with nothing kept.
#include <gtest/gtest.h>

// The plans' list writer.  Its title-block kind CAJ_VACIO is not the
// composition's marker of the same name, which the headers below define.
#include "tpllista.h"
#undef CAJ_VACIO

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <tuple>
#include <string>
#include <vector>

#include "array.h"
#include "comptxt.h"
#include "dibujos.h"
#include "caj.h"
#include "dibujos2.h"
#include "formato.h"
#include "interior.h"
#include "polidibu.h"
#include "polig.h"
#include "prueba_composicion.h"
#include "prueba_dibujos_lst.h"
#include "prueba_unidad.h"
#include "velkidx.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const CONTORNOS = "/usr/VELK/CONTORNO";

struct Grande : ::testing::Test {
    UnidadPrueba unidad;
    idx_fichero_t *f = nullptr;
    dibujos2_t *g = nullptr;
    std::string error;
    void SetUp() override
    {
        prueba_escribe_fuente_composicion(unidad);
        idx_crea_fichero(CONTORNOS, 40);
        f = idx_abre_exigiendo(CONTORNOS, IDX_FICH_ESCRITURA, FALSO);
        g = dibujos2_crea();
    }
    void TearDown() override
    {
        dibujos2_destruye(&g);
        idx_cierra_abierto(f);
    }
    // Reads the kind line, the name line and the grid.
    BOOL lee(const std::string &texto, BOOL *vacio = nullptr)
    {
        FILE *fi = tmpfile();
        fwrite(texto.data(), 1, texto.size(), fi);
        rewind(fi);
        ctxt_t t;
        uint16_t tipo = 0;
        std::string nombre;
        BOOL v = FALSO;
        BOOL ok = ctxt_abre(&t, fi, "DIBUJOS.LST") && ctxt_lee_ushort(&t, &tipo) && tipo == 2 &&
                  ctxt_lee_nombre(&t, &nombre) && dibujos2_lee_lista(g, f, &t, &v);
        error = t.error;
        ctxt_cierra(&t);
        fclose(fi);
        if (vacio != nullptr) *vacio = v;
        return ok;
    }
    std::vector<std::pair<double, double>> contorno(const char *clave)
    {
        char *c = idx_clave_rellena(f, clave);
        array_t *p = NULL;
        char *n = NULL;
        std::vector<std::pair<double, double>> r;
        if (polig_lee_idx(f, c, &p, &n)) {
            for (uint32_t i = 0; i < arr_GetNumElementos(p); i++) {
                double x, y;
                arr_GetPunto2D(p, i, &x, &y);
                r.push_back({x, y});
            }
            arr_Destruir(p);
            cad_libera(n);
        }
        mem_free(c);
        return r;
    }
};

pieza_lst extra(const char *fichero, unsigned veces, double x, double y, double ancho, double alto, unsigned clave)
{
    pieza_lst p;
    p.veces = veces;
    p.contorno = prueba_rectangulo_lst(x, y, ancho, alto);
    p.nombre_contorno = std::string("ANCLAJE ") + fichero;
    p.fichero = fichero;
    p.clave = clave;
    return p;
}

// 2 x 2 inner cells, heights 1 | 10 20 | 2, widths 3 | 30 40 | 4:
//     (1,1) A.FPL x2 with the extra piece X.FPL x1 (5 x 5 at (100, 100))
//     (1,2) B.FPL x3 with X.FPL x1 again (another outline, 7 x 7)
//     (2,1) C.FPL x1
//     (2,2) empty
grande_lst cuadro()
{
    grande_lst g;
    g.filas = g.columnas = 2;
    g.alturas = {1, 10, 20, 2};
    g.anchuras = {3, 30, 40, 4};
    g.celdas = prueba_marco_lst(2, 2);
    auto celda = [&](unsigned f, unsigned c) -> celda_lst & { return g.celdas[c + f * 4]; };
    celda(1, 1) = {true, "P1", 2, "P1", "X:\\OBRA\\A.FPL", 3, {extra("X:\\OBRA\\X.FPL", 1, 100, 100, 5, 5, 7)}};
    celda(1, 2) = {true, "P2", 3, "P2", "X:\\OBRA\\B.FPL", 4, {extra("X:\\OBRA\\X.FPL", 1, 0, 0, 7, 7, 9)}};
    celda(2, 1) = {true, "P3", 1, "P3", "X:\\OBRA\\C.FPL", 5, {}};
    return g;
}

uint16_t veces(const polidibu_t *p) { return arr_GetUShort(p->interior->num_de_veces, 0); }

void libera(array_t *piezas, array_t *poliarray)
{
    if (piezas != NULL) arr_DestruirPunteros(piezas, polidibu_destruye_elemento);
    arr_DestruirPunteros(poliarray, [](void *p) {
        if (p != NULL) arr_Destruir((array_t *)p);
    });
}

}   // namespace

TEST_F(Grande, LasCeldasSeLeenConSusBanderasYSusPiezasExtra)
{
    BOOL vacio = CIERTO;
    ASSERT_TRUE(lee(prueba_entrada_grande_lst(cuadro()), &vacio)) << error;
    EXPECT_FALSE(vacio);
    ASSERT_EQ(g->num_filas, 2u);
    ASSERT_EQ(g->num_columnas, 2u);
    ASSERT_EQ(arr_GetNumElementos(g->dibu_comp), 16u);
    const int ocupadas[4][4] = {{1, 0, 0, 1}, {0, 1, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 1}};
    for (uint32_t r = 0; r < 4; r++)
        for (uint32_t c = 0; c < 4; c++) EXPECT_EQ(dibujos2_celda_ocupada(g, r, c), ocupadas[r][c]) << r << "," << c;

    const dibucomp_t *p1 = (const dibucomp_t *)arr_GetPuntero(g->dibu_comp, 1 + 1 * 4);
    const char *nombre;
    uint16_t clave, n;
    dibucomp_obtener_datos(p1, &nombre, &clave, &n);
    EXPECT_STREQ(nombre, "X:\\OBRA\\A.FPL");
    EXPECT_EQ(clave, 3);
    EXPECT_EQ(n, 2);
    dibucomp_obtener_datos((const dibucomp_t *)arr_GetPuntero(g->dibu_comp, 0), &nombre, &clave, &n);
    EXPECT_EQ(nombre, nullptr);

    // The repeated extra piece keeps the first outline, moved to the origin,
    // and its second label copies the first with height 0.
    const std::vector<std::pair<double, double>> primero = {{0, 0}, {5, 0}, {5, 5}, {0, 5}};
    EXPECT_EQ(contorno("\\OBRA\\X.FPL"), primero);
    const polidibu_t *x1 = (const polidibu_t *)arr_GetPuntero(p1->poligonos, 1);
    const polidibu_t *x2 =
        (const polidibu_t *)arr_GetPuntero(((const dibucomp_t *)arr_GetPuntero(g->dibu_comp, 2 + 4))->poligonos, 1);
    EXPECT_DOUBLE_EQ(x1->despx, -100.0);
    EXPECT_DOUBLE_EQ(x1->despy, -100.0);
    EXPECT_STREQ(x2->contorno->nombre, "ANCLAJE X:\\OBRA\\X.FPL");
    EXPECT_DOUBLE_EQ(x2->contorno->x, x1->contorno->x);
    EXPECT_DOUBLE_EQ(x2->contorno->y, x1->contorno->y);
    EXPECT_DOUBLE_EQ(x2->contorno->longitud, x1->contorno->longitud);
    EXPECT_GT(x1->contorno->altura, 0.0);
    EXPECT_EQ(x2->contorno->altura, 0.0);
}

TEST_F(Grande, LosBloquesTomanSusFilasYColumnasOcupadas)
{
    ASSERT_TRUE(lee(prueba_entrada_grande_lst(cuadro()))) << error;
    struct caso {
        const char *que;
        uint32_t fi, ff, ci, cf;
        double ancho, alto;   // 0: no content
        uint32_t filas, columnas;
        int piezas;
        uint16_t veces_x;
    } casos[] = {
        // borders 3 + 4 wide and 1 + 2 high on every block with content
        {"todo", 0, 2, 0, 2, 3 + 30 + 40 + 4, 1 + 10 + 20 + 2, 4, 4, 2, 2 * 1 + 3 * 1},
        // row 2 holds only C, outside the listed columns: left out
        {"segunda columna", 0, 2, 1, 2, 3 + 40 + 4, 1 + 10 + 2, 3, 3, 2, 3},
        {"primera fila", 0, 1, 0, 2, 77, 1 + 10 + 2, 3, 4, 2, 5},
        {"segunda fila, primera columna", 1, 2, 0, 1, 3 + 30 + 4, 1 + 20 + 2, 3, 3, 1, 0},
        {"la celda vacía", 1, 2, 1, 2, 0, 0, 0, 0, 0, 0},
    };
    for (const caso &c : casos) {
        array_t *poliarray = arr_Crear(0, elem_PUNTERO, 0);
        array_t *piezas = NULL;
        ASSERT_TRUE(dibujos2_poligonos_parte(g, c.fi, c.ff, c.ci, c.cf, poliarray, &piezas, f)) << c.que;
        if (c.piezas == 0) {
            EXPECT_EQ(piezas, nullptr) << c.que;
            EXPECT_EQ(arr_GetNumElementos(poliarray), 0u) << c.que;
            libera(piezas, poliarray);
            continue;
        }
        ASSERT_NE(piezas, nullptr) << c.que;
        ASSERT_EQ(arr_GetNumElementos(piezas), (uint32_t)c.piezas) << c.que;
        ASSERT_EQ(arr_GetNumElementos(poliarray), (uint32_t)c.piezas) << c.que;
        double x0, y0, x2, y2;
        arr_GetPunto2D((array_t *)arr_GetPuntero(poliarray, 0), 0, &x0, &y0);
        arr_GetPunto2D((array_t *)arr_GetPuntero(poliarray, 0), 2, &x2, &y2);
        EXPECT_EQ(x0, 0.0) << c.que;
        EXPECT_DOUBLE_EQ(x2, c.ancho) << c.que;
        EXPECT_DOUBLE_EQ(y2, c.alto) << c.que;
        const polidibu_t *p0 = (const polidibu_t *)arr_GetPuntero(piezas, 0);
        EXPECT_EQ(p0->interior->num_filas, c.filas) << c.que;
        EXPECT_EQ(p0->interior->num_columnas, c.columnas) << c.que;
        if (c.piezas > 1) {
            const polidibu_t *x = (const polidibu_t *)arr_GetPuntero(piezas, 1);
            EXPECT_EQ(veces(x), c.veces_x) << c.que;
        }
        libera(piezas, poliarray);
    }
    // bounds past the grid are refused with nothing made
    array_t *poliarray = arr_Crear(0, elem_PUNTERO, 0);
    array_t *piezas = NULL;
    EXPECT_FALSE(dibujos2_poligonos_parte(g, 0, 3, 0, 2, poliarray, &piezas, f));
    EXPECT_FALSE(dibujos2_poligonos_parte(g, 1, 1, 0, 2, poliarray, &piezas, f));
    EXPECT_EQ(piezas, nullptr);
    libera(piezas, poliarray);
}

TEST_F(Grande, LaRejillaEnteraEsUnDibujoConSuRectanguloYSusPiezas)
{
    ASSERT_TRUE(lee(prueba_entrada_grande_lst(cuadro()))) << error;
    array_t *nuevos = NULL;
    ASSERT_EQ(dibujos2_parte(g, &nuevos, NULL, -1, "CUADRO DE PILARES", f, NULL), 1u);
    ASSERT_NE(nuevos, nullptr);
    ASSERT_EQ(arr_GetNumElementos(nuevos), 1u);
    dibujos_t *d = (dibujos_t *)arr_GetPuntero(nuevos, 0);
    ASSERT_EQ(dibujos_devuelve_num_poligs(d), 2u);
    const polidibu_t *p0 = dibujos_poligono(d, 0);
    EXPECT_STREQ(p0->contorno->nombre, "CUADRO DE PILARES");
    // the block's outline under its first inner plot file, less the drive
    EXPECT_STREQ(dibujos_obtener_clave(d, 0), "X:\\OBRA\\A.FPL");
    const std::vector<std::pair<double, double>> rect = {{0, 0}, {77, 0}, {77, 33}, {0, 33}};
    EXPECT_EQ(contorno("\\OBRA\\A.FPL"), rect);
    // the grid row by row: a border row, then A B, then C and the empty cell
    const interior_t *in = p0->interior;
    ASSERT_EQ(arr_GetNumElementos(in->NombreficherosGraficos), 16u);
    EXPECT_EQ(arr_GetCADENA(in->NombreficherosGraficos, 0), nullptr);
    EXPECT_STREQ(arr_GetCADENA(in->NombreficherosGraficos, 5), "X:\\OBRA\\A.FPL");
    EXPECT_STREQ(arr_GetCADENA(in->NombreficherosGraficos, 6), "X:\\OBRA\\B.FPL");
    EXPECT_STREQ(arr_GetCADENA(in->NombreficherosGraficos, 9), "X:\\OBRA\\C.FPL");
    EXPECT_EQ(arr_GetUShort(in->num_de_veces, 6), 3);
    EXPECT_EQ(arr_GetUShort(in->claves_num, 9), 5);
    EXPECT_DOUBLE_EQ(arr_GetDouble(in->alturas, 2), 20.0);
    EXPECT_DOUBLE_EQ(arr_GetDouble(in->anchuras, 3), 4.0);
    // the shared anchorage once, 2 x 1 + 3 x 1 times, with the first cell's
    // layer key, still found under its plot file
    const polidibu_t *x = dibujos_poligono(d, 1);
    EXPECT_EQ(veces(x), 5);
    ASSERT_EQ(arr_GetNumElementos(x->interior->claves_num), 1u);
    EXPECT_EQ(arr_GetUShort(x->interior->claves_num, 0), 7);
    EXPECT_STREQ(dibujos_obtener_clave(d, 1), "X:\\OBRA\\X.FPL");
    arr_DestruirPunteros(nuevos, dibujos_destruye_elemento);
}

TEST_F(Grande, UnaRejillaSinFilasInterioresLeeSusBordesYNoDaDibujos)
{
    grande_lst v;
    v.columnas = 2;
    v.alturas = {1, 2};
    v.anchuras = {1, 2, 3, 4};
    v.celdas = prueba_marco_lst(0, 2);
    BOOL vacio = FALSO;
    ASSERT_TRUE(lee(prueba_entrada_grande_lst(v), &vacio)) << error;
    EXPECT_TRUE(vacio);
    EXPECT_EQ(arr_GetNumElementos(g->dibu_comp), 8u);
    array_t *nuevos = NULL;
    EXPECT_EQ(dibujos2_parte(g, &nuevos, NULL, -1, "V", f, NULL), 0u);
    EXPECT_EQ(nuevos, nullptr);
}

TEST_F(Grande, UnBloqueDemasiadoGrandeParaUnaRejillaSeRechaza)
{
    // 300 x 300 inner cells: 302 x 302 = 91 204 cells do not fit the grid's
    // 16-bit counts; 200 x 180 (36 764 cells, past a 16-bit signed counter) do.
    for (const auto &[filas, columnas, cabe] : std::vector<std::tuple<unsigned, unsigned, bool>>{
             {200, 180, true}, {300, 300, false}}) {
        grande_lst m;
        m.filas = filas;
        m.columnas = columnas;
        m.alturas.assign(filas + 2, 1.0);
        m.anchuras.assign(columnas + 2, 2.0);
        m.celdas = prueba_marco_lst(filas, columnas);
        for (unsigned r = 1; r <= filas; r++)
            for (unsigned c = 1; c <= columnas; c++)
                m.celdas[c + (size_t)r * (columnas + 2)] = {true, "C", 1, "C", "\\OBRA\\C.FPL", 0, {}};
        ASSERT_TRUE(lee(prueba_entrada_grande_lst(m))) << error;
        array_t *poliarray = arr_Crear(0, elem_PUNTERO, 0);
        array_t *piezas = NULL;
        EXPECT_EQ(dibujos2_poligonos_parte(g, 0, filas, 0, columnas, poliarray, &piezas, f), cabe) << filas;
        if (cabe) {
            ASSERT_NE(piezas, nullptr);
            const interior_t *in = ((const polidibu_t *)arr_GetPuntero(piezas, 0))->interior;
            EXPECT_EQ(arr_GetNumElementos(in->num_de_veces), 202u * 182u);
            EXPECT_EQ(arr_GetUShort(in->num_de_veces, 202u * 182u - 184u), 1);   // the last inner cell
        } else {
            EXPECT_EQ(piezas, nullptr);
            EXPECT_EQ(arr_GetNumElementos(poliarray), 0u);
        }
        libera(piezas, poliarray);
        array_t *nuevos = NULL;
        EXPECT_EQ(dibujos2_parte(g, &nuevos, NULL, -1, "M", f, NULL), cabe ? 1u : 0u);
        if (nuevos != NULL) {
            arr_DestruirPunteros(nuevos, dibujos_destruye_elemento);
        }
    }
}

TEST_F(Grande, LasEntradasDanyadasSeRechazanPorLineaSinGuardarNada)
{
    struct caso {
        const char *que;
        void (*aplica)(grande_lst &);
        std::string (*texto)(const grande_lst &);   // NULL: the helper's text
        const char *error;
        const char *celda;   // the cell named, NULL when the damage is before the cells
    } casos[] = {
        {"bandera 2", nullptr,
         [](const grande_lst &g) {
             std::string s = prueba_entrada_grande_lst(g);
             const size_t i = s.find("\nCELDA\n1\n");   // the first corner's flag
             return s.replace(i + 7, 1, "2");
         },
         "se esperaba 1 o 0", "fila 0 y la columna 0"},
        {"clave 256", [](grande_lst &g) { g.celdas[5].clave = 256; }, nullptr, "clave numérica de 256 o más",
         "fila 1 y la columna 1"},
        {"clave 300", [](grande_lst &g) { g.celdas[9].clave = 300; }, nullptr, "clave numérica de 256 o más",
         "fila 2 y la columna 1"},
        {"contorno de dos puntos",
         [](grande_lst &g) { g.celdas[5].extra[0].contorno = {{0, 0}, {1, 1}}; }, nullptr,
         "contorno de menos de 3 puntos", "fila 1 y la columna 1"},
        {"contorno de puntos en línea",
         [](grande_lst &g) { g.celdas[5].extra[0].contorno = {{0, 0}, {1, 1}, {2, 2}}; }, nullptr,
         "contorno de menos de 3 puntos", "fila 1 y la columna 1"},
        {"rótulo de 151 caracteres", [](grande_lst &g) { g.celdas[6].rotulo = std::string(151, 'R'); }, nullptr,
         "rótulo de más de 150 caracteres", "fila 1 y la columna 2"},
        {"rótulo de 200 caracteres", [](grande_lst &g) { g.celdas[6].rotulo = std::string(200, 'R'); }, nullptr,
         "rótulo de más de 150 caracteres", "fila 1 y la columna 2"},
        {"nombre de celda de 80 caracteres", [](grande_lst &g) { g.celdas[3].nombre = std::string(80, 'N'); },
         nullptr, "nombre de celda de más de 79 caracteres", "fila 0 y la columna 3"},
        {"primera pieza vacía con filas de tabla", nullptr,
         [](const grande_lst &g) {
             // cell (1, 2): count 3, three table rows, flag 0
             std::string s = prueba_entrada_grande_lst(g);
             const std::string pieza = "\nP2\n3\n0\n1\n";
             const size_t i = s.find(pieza);
             return s.replace(i, pieza.size(), "\nP2\n3\n3 0 2.5\n0\n0\nFILAS.FPL\n0\n");
         },
         "celda vacía con filas de tabla", "fila 1 y la columna 2"},
        {"faltan anchuras", [](grande_lst &g) { g.anchuras.pop_back(); }, nullptr, nullptr, nullptr},
        {"alturas de menos filas", [](grande_lst &g) { g.alturas.pop_back(); }, nullptr, "faltan valores", nullptr},
        {"medida negativa", [](grande_lst &g) { g.alturas[1] = -1; }, nullptr,
         "medida de fila o columna no válida", nullptr},
        {"300 x 300 celdas y pocas líneas", [](grande_lst &g) {
             g.filas = g.columnas = 300;
             g.alturas.assign(302, 1.0);
             g.anchuras.assign(302, 1.0);
         }, nullptr, "la cuenta pasa del final del fichero", nullptr},
        {"65535 x 65535 celdas y diez líneas", nullptr,
         [](const grande_lst &) {
             std::string medidas;
             for (int i = 0; i < 65537; i++) medidas += i == 0 ? "1" : " 1";
             std::string s = "2\nCUADRO\n65535 65535\n" + medidas + "\n" + medidas + "\n";
             for (int i = 0; i < 10; i++) s += "0\n";
             return s;
         },
         // 65 537 heights do not fit the reader's longest line
         "línea de más de 4096 caracteres", nullptr},
        {"cortada en la última celda",
         nullptr, [](const grande_lst &g) {
             std::string s = prueba_entrada_grande_lst(g);
             return s.substr(0, s.size() - 2);
         }, nullptr, "fila 3 y la columna 3"},
    };
    for (const caso &c : casos) {
        grande_lst m = cuadro();
        if (c.aplica != nullptr) c.aplica(m);
        const std::string texto = c.texto != nullptr ? c.texto(m) : prueba_entrada_grande_lst(m);
        EXPECT_FALSE(lee(texto)) << c.que;
        EXPECT_EQ(error.rfind("DIBUJOS.LST, línea ", 0), 0u) << c.que << ": " << error;
        if (c.error != nullptr) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.que << ": " << error;
        }
        if (c.celda != nullptr) {
            EXPECT_NE(error.find(std::string("(celda de la ") + c.celda + ")"), std::string::npos)
                << c.que << ": " << error;
        } else {
            EXPECT_EQ(error.find("(celda"), std::string::npos) << c.que << ": " << error;
        }
        EXPECT_EQ(g->num_filas, 0u) << c.que;
        EXPECT_EQ(g->dibu_comp, nullptr) << c.que;
    }
    // the entry cut after every line: refused, nothing kept, and no extra
    // piece's outline left behind in the contour file but those of cells
    // read whole before the cut
    const std::string entero = prueba_entrada_grande_lst(cuadro());
    size_t fin = entero.find('\n', entero.find('\n') + 1) + 1;   // after the kind and name lines
    int cortes = 0;
    while ((fin = entero.find('\n', fin)) != std::string::npos && fin + 1 < entero.size()) {
        fin++;
        cortes++;
        EXPECT_FALSE(lee(entero.substr(0, fin))) << cortes;
        EXPECT_EQ(error.rfind("DIBUJOS.LST, línea ", 0), 0u) << cortes << ": " << error;
        EXPECT_EQ(g->num_filas, 0u) << cortes;
        EXPECT_EQ(g->dibu_comp, nullptr) << cortes;
    }
    EXPECT_GT(cortes, 40);
}

namespace {

std::string graba(const dibujos_t *d)
{
    FILE *f = tmpfile();
    EXPECT_TRUE(dibujos_graba(d, f));
    const long n = ftell(f);
    rewind(f);
    std::string s((size_t)n, '\0');
    EXPECT_EQ(fread(s.data(), 1, s.size(), f), s.size());
    fclose(f);
    return s;
}

BOOL lee_edi(const std::string &texto, dibujos_t *d, std::string *error)
{
    FILE *f = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f);
    rewind(f);
    ctxt_t t;
    BOOL ok = ctxt_abre(&t, f, "LUMBRA.EDI") && dibujos_lee(d, &t, 1);
    *error = t.error;
    ctxt_cierra(&t);
    fclose(f);
    return ok;
}

}   // namespace

TEST_F(Grande, ElDibujoDeLaRejillaSeGuardaYSeLeeIgualEnLaComposicion)
{
    // one inner cell A.FPL x2 (layer key 3) with one anchorage X.FPL x4
    grande_lst m;
    m.filas = m.columnas = 1;
    m.alturas = {1, 10, 2};
    m.anchuras = {3, 30, 4};
    m.celdas = prueba_marco_lst(1, 1);
    m.celdas[4] = {true, "P1", 2, "P1", "\\OBRA\\A.FPL", 3, {extra("\\OBRA\\X.FPL", 4, 0, 0, 5, 5, 7)}};
    ASSERT_TRUE(lee(prueba_entrada_grande_lst(m))) << error;
    array_t *nuevos = NULL;
    ASSERT_EQ(dibujos2_parte(g, &nuevos, NULL, -1, "C", f, NULL), 1u);
    const dibujos_t *d = (const dibujos_t *)arr_GetPuntero(nuevos, 0);
    const std::string texto = graba(d);
    // Two pieces, no number, family and index 65535, none hidden.  Piece 0:
    // shown, at (0, 0) with no displacement, its outline view, the label "C"
    // fitted in the 37 x 13 rectangle, the 3 x 3 grid (heights 1 10 2,
    // widths 3 30 4, counts, names, keys), no table data.  Piece 1: the
    // anchorage, one cell counted 2 x 4 = 8 times, key 7.
    auto L = [](std::initializer_list<const char *> v) {
        std::string r;
        for (const char *x : v) r += std::string(x) + "\t\n";
        return r;
    };
    const std::string esperado =
        L({"2", "65535", "65535", "65535", "0"}) + "n\t0\t0\t\n0\t0\t\n" + L({"1"}) + "0\t0\t\n11.057471\t5.528736\t\n" +
        L({"C"}) + "3\t3\t\n" + L({"3", "1.000000", "10.000000", "2.000000", "3", "3.000000", "30.000000", "4.000000"}) +
        L({"9", "0", "0", "0", "0", "2", "0", "0", "0", "0"}) +
        L({"9", "<char VACIA>", "<char VACIA>", "<char VACIA>", "<char VACIA>", "\\OBRA\\A.FPL", "<char VACIA>",
           "<char VACIA>", "<char VACIA>", "<char VACIA>"}) +
        L({"9", "0", "0", "0", "0", "3", "0", "0", "0", "0", "0"}) + "n\t0\t0\t\n0\t0\t\n" + L({"1"}) +
        "0\t0\t\n0.512821\t4.871795\t\n" + L({"ANCLAJE \\OBRA\\X.FPL"}) + "1\t1\t\n" +
        L({"1", "0", "1", "0", "1", "8", "1", "\\OBRA\\X.FPL", "1", "7", "1", "0"});
    EXPECT_EQ(texto, esperado);

    dibujos_t *leido = dibujos_crea();
    std::string err;
    ASSERT_TRUE(lee_edi(texto, leido, &err)) << err;
    EXPECT_EQ(graba(leido), texto);
    EXPECT_TRUE(dibujos_iguales(leido, d));
    ASSERT_EQ(dibujos_devuelve_num_poligs(leido), 2u);
    EXPECT_EQ(dibujos_poligono(leido, 0)->interior->num_filas, 3u);
    EXPECT_EQ(arr_GetUShort(dibujos_poligono(leido, 1)->interior->num_de_veces, 0), 8);
    dibujos_destruye(&leido);

    // cut after every line: refused by name and line, the drawing untouched
    size_t fin = 0;
    int lineas = 0;
    while ((fin = texto.find('\n', fin)) != std::string::npos && fin + 1 < texto.size()) {
        fin++;
        lineas++;
        dibujos_t *x = dibujos_crea();
        EXPECT_FALSE(lee_edi(texto.substr(0, fin), x, &err)) << lineas;
        EXPECT_EQ(err.rfind("LUMBRA.EDI, línea ", 0), 0u) << lineas << ": " << err;
        EXPECT_EQ(x->poligonos, nullptr) << lineas;
        dibujos_destruye(&x);
    }
    EXPECT_GT(lineas, 20);
    arr_DestruirPunteros(nuevos, dibujos_destruye_elemento);
}

TEST_F(Grande, LaCabeceraQueEscribenLosPlanosSeLee)
{
    // The plans' writer: CRLF lines, "1, 1", sizes in metres written x 100
    // with commas; the cells after it as the list's grammar has them.
    FILE *fi = tmpfile();
    const double filas[] = {0.01, 0.1, 0.02}, columnas[] = {0.03, 0.3, 0.04};
    ASSERT_TRUE(tpl_graba_rejilla(fi, "CUADRO", 1, 1, filas, columnas));
    for (int k = 0; k < 9; k++) {
        const bool esquina = k == 0 || k == 2 || k == 6 || k == 8;
        if (k != 4) {
            ASSERT_TRUE(tpl_graba_dibujo(fi, 1, 0, "CELDA", FALSO));
            fputs(esquina ? "1\r\n" : "0\r\n", fi);
            continue;
        }
        ASSERT_TRUE(tpl_graba_dibujo(fi, 1, 1, "P1", FALSO));
        fputs("2\r\n", fi);
        ASSERT_TRUE(tpl_graba_datos_dibujo(fi, 0, 0, 0.0, 0, nullptr, nullptr));
        fputs("1\r\nP1\r\n", fi);
        ASSERT_TRUE(tpl_graba_linea(fi, "X:\\OBRA\\A.FPL", 255));
        fputs("3\r\n", fi);
    }
    const long n = ftell(fi);
    rewind(fi);
    std::string texto((size_t)n, '\0');
    ASSERT_EQ(fread(texto.data(), 1, texto.size(), fi), texto.size());
    fclose(fi);
    ASSERT_TRUE(lee(texto)) << error;
    ASSERT_EQ(g->num_filas, 1u);
    ASSERT_EQ(g->num_columnas, 1u);
    EXPECT_DOUBLE_EQ(arr_GetDouble(g->alturas, 1), 10.0);
    EXPECT_DOUBLE_EQ(arr_GetDouble(g->anchuras, 2), 4.0);
    EXPECT_EQ(dibujos2_celda_ocupada(g, 2, 2), 1);
    EXPECT_EQ(dibujos2_celda_ocupada(g, 1, 2), 0);
    const char *nombre;
    uint16_t clave, veces;
    dibucomp_obtener_datos((const dibucomp_t *)arr_GetPuntero(g->dibu_comp, 4), &nombre, &clave, &veces);
    EXPECT_STREQ(nombre, "X:\\OBRA\\A.FPL");
    EXPECT_EQ(clave, 3);
    EXPECT_EQ(veces, 2);
}

// ---------------------------------------------------------------- cutting a grid to its sheet

// A grid of filas x columnas square cells of lado cm, border rows and
// columns 1 cm; cell (r, c) shows "\OBRA\F<r><c>.FPL" unless listed empty.
grande_lst rejilla(unsigned filas, unsigned columnas, double lado,
                   const std::vector<std::pair<unsigned, unsigned>> &vacias = {})
{
    grande_lst m;
    m.filas = filas;
    m.columnas = columnas;
    m.alturas.assign(filas + 2, lado);
    m.anchuras.assign(columnas + 2, lado);
    m.alturas.front() = m.alturas.back() = m.anchuras.front() = m.anchuras.back() = 1;
    m.celdas = prueba_marco_lst(filas, columnas);
    for (unsigned r = 1; r <= filas; r++)
        for (unsigned c = 1; c <= columnas; c++) {
            if (std::find(vacias.begin(), vacias.end(), std::make_pair(r, c)) != vacias.end()) continue;
            const std::string fpl = "\\OBRA\\F" + std::to_string(r) + std::to_string(c) + ".FPL";
            m.celdas[c + (size_t)r * (columnas + 2)] = {true, "C", 1, "C", fpl, 0, {}};
        }
    return m;
}

// Two square sizes without margins: 0 is 28 x 28 cm, 1 is 25 x 25 cm.  A
// size holds a block only when it is wider and taller than the block.
struct Corte {
    const char *que;
    unsigned filas, columnas;
    double lado;
    std::vector<std::pair<unsigned, unsigned>> vacias;
    double caj_ancho, caj_alto;   // the family's title block, 0: none
    std::vector<uint32_t> tope_fila, tope_columna;   // expected cuts at size 1 (empty: a cell does not fit)
    // each drawing: its block's first plot file and its rectangle
    std::vector<std::tuple<const char *, double, double>> dibujos;
};

TEST_F(Grande, UnaRejillaQueNoCabeSeParteEnBloquesQueCaben)
{
    const Corte casos[] = {
        // 3 x 4 cells of 10: 42 x 32 does not fit 25; 2 x 2 cells (22 x 22) do,
        // three columns (32) do not
        {"en cuatro bloques", 3, 4, 10, {}, 0, 0, {0, 2, 3}, {0, 2, 4},
         {{"\\OBRA\\F11.FPL", 22, 22}, {"\\OBRA\\F13.FPL", 22, 22}, {"\\OBRA\\F31.FPL", 22, 12},
          {"\\OBRA\\F33.FPL", 22, 12}}},
        // the same with the last block's cells empty: no drawing for it
        {"un bloque vacio", 3, 4, 10, {{3, 3}, {3, 4}}, 0, 0, {0, 2, 3}, {0, 2, 4},
         {{"\\OBRA\\F11.FPL", 22, 22}, {"\\OBRA\\F13.FPL", 22, 22}, {"\\OBRA\\F31.FPL", 22, 12}}},
        // a 10 x 5 title block in the lower right corner leaves an L: a 22 x 22
        // block no longer fits, one row of two cells (22 x 12) does
        {"con cajetin", 3, 4, 10, {}, 10, 5, {0, 1, 2, 3}, {0, 2, 4},
         {{"\\OBRA\\F11.FPL", 22, 12}, {"\\OBRA\\F13.FPL", 22, 12}, {"\\OBRA\\F21.FPL", 22, 12},
          {"\\OBRA\\F23.FPL", 22, 12}, {"\\OBRA\\F31.FPL", 22, 12}, {"\\OBRA\\F33.FPL", 22, 12}}},
        // the whole grid fits: one drawing, nothing cut (the walk alone
        // ends at the whole grid)
        {"entera", 2, 2, 10, {}, 0, 0, {0, 2}, {0, 2}, {{"\\OBRA\\F11.FPL", 22, 22}}},
        // one cell (26 x 26 with its borders) does not fit 25: size 0 is
        // tried, where one cell a drawing fits (one row: only columns grow)
        {"al formato mayor", 1, 2, 24, {}, 0, 0, {}, {}, {{"\\OBRA\\F11.FPL", 26, 26}, {"\\OBRA\\F12.FPL", 26, 26}}},
        // no size holds a cell: the whole grid is one drawing
        {"ninguno cabe", 2, 2, 40, {}, 0, 0, {}, {}, {{"\\OBRA\\F11.FPL", 82, 82}}},
    };
    formarray_t *formatos = formarray_crea_falso();
    formatos->margenIzq = formatos->margenDer = formatos->margenSup = formatos->margenInf = 0;
    formarray_anyade_formato(formatos, formato_crea("G", 280, 280));
    formarray_anyade_formato(formatos, formato_crea("P", 250, 250));
    int caso = 0;
    for (const Corte &k : casos) {
        SCOPED_TRACE(k.que);
        dibujos2_destruye(&g);
        g = dibujos2_crea();
        idx_cierra_abierto(f);
        const std::string contornos = "/usr/VELK/CONT" + std::to_string(caso++);   // a contour file each
        idx_crea_fichero(contornos.c_str(), 40);
        f = idx_abre_exigiendo(contornos.c_str(), IDX_FICH_ESCRITURA, FALSO);
        ASSERT_TRUE(lee(prueba_entrada_grande_lst(rejilla(k.filas, k.columnas, k.lado, k.vacias)))) << error;
        caj_t *caj = k.caj_ancho > 0 ? caj_crea(k.caj_ancho, k.caj_alto, NULL) : nullptr;
        std::vector<uint32_t> tf, tc;
        EXPECT_EQ(dibujos2_calcula_cortes(g, &tf, &tc, caj, 1, f, formatos), k.tope_fila.empty() ? 0 : 1);
        if (!k.tope_fila.empty()) {
            EXPECT_EQ(tf, k.tope_fila);
            EXPECT_EQ(tc, k.tope_columna);
        }
        g->ancho_cache = g->alto_cache = DBL_MAX;
        array_t *nuevos = NULL;
        const uint32_t n = dibujos2_parte(g, &nuevos, caj, 1, "CUADRO", f, formatos);
        ASSERT_EQ(n, k.dibujos.size());
        ASSERT_NE(nuevos, nullptr);
        ASSERT_EQ(arr_GetNumElementos(nuevos), n);
        for (uint32_t i = 0; i < n; i++) {
            const dibujos_t *d = (const dibujos_t *)arr_GetPuntero(nuevos, i);
            const auto &[clave, ancho, alto] = k.dibujos[i];
            EXPECT_STREQ(dibujos_obtener_clave(d, 0), clave) << i;
            EXPECT_STREQ(dibujos_poligono(d, 0)->contorno->nombre, "CUADRO");
            const std::vector<std::pair<double, double>> rect = {{0, 0}, {ancho, 0}, {ancho, alto}, {0, alto}};
            EXPECT_EQ(contorno(clave), rect) << i;
        }
        arr_DestruirPunteros(nuevos, dibujos_destruye_elemento);
        if (caj != nullptr) caj_destruye(&caj);
    }
    formarray_destruye(&formatos);
}
