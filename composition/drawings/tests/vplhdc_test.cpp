// The printer channel: how a sheet is cut into tiles of the printable
// area (worked by hand), and sheets printed on the virtual printer whose
// page images are read back by an independent reader (tinta_paginas.py,
// Pillow): a line on the right page, a far polygon of a long sheet on no
// other page, a printer that cannot be opened and a lost page.
#include "vplhdc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "array.h"
#include "interior.h"
#include "plat_impresora.h"
#include "polidibu.h"
#include "polig.h"
#include "prueba_composicion.h"
#include "velkidx.h"
#include "velkspy.h"
#include "genusfon.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "prueba_perifericos.h"
#include "prueba_rutas.h"
#include "prueba_unidad.h"
#include "velkperi.h"
#include "vfont.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

struct CasoHojas {
    const char *nombre;
    BOOL raster;
    int16_t con_limites;
    double izq, der, sup, inf;     // the paper's unprintable margins
    double a, b, c, d, e, f;       // sheet and format margins (left, right, bottom, top)
    int32_t hojasx, hojasy;
    double dx, dy, ancho, alto;
};

// Paper 21 x 29.7 cm; the printable area is the paper less its margins.
TEST(HojasDeImpresora, ComoSeCortaUnaHojaEnPaginas)
{
    const CasoHojas casos[] = {
        // 2.5 printable widths (20 cm each) within the printable height: 3 x 1
        {"dos anchos y medio", CIERTO, 1, 0.5, 0.5, 0.5, 0.5, 50, 20, 1, 1, 1, 1, 3, 1, 0, 0, 20, 20},
        // format margin 1 on paper margin 0.5: the sheet keeps its place (0.5);
        // the right and top margins are not printed: W = 30 - 1 - 0.5, H = 20 - 1 - 0.5
        {"margen del formato mayor", CIERTO, 0, 0.5, 0.5, 0.5, 0.5, 30, 20, 1, 1, 1, 1, 2, 1, 0.5, 0.5, 20, 18.5},
        // format margin 0.3: the frame's edge on the printable edge (0.3)
        {"margen del formato menor", CIERTO, 0, 0.5, 0.5, 0.5, 0.5, 30, 20, 0.3, 0.3, 0.3, 0.3, 2, 1, 0.3, 0.3, 20,
         19.4},
        // no top and bottom margins: still as many columns as the width needs
        {"sin margenes arriba y abajo", CIERTO, 1, 0.5, 0.5, 0, 0, 50, 60, 0, 0, 0, 0, 3, 3, 0, 0, 20, 29.7},
        // another technology: one page the size of the sheet
        {"trazador", FALSO, 0, 0.5, 0.5, 0.5, 0.5, 400, 90, 1, 1, 1, 1, 1, 1, 0, 0, 400, 90},
    };
    for (const CasoHojas &k : casos) {
        SCOPED_TRACE(k.nombre);
        datosVplHdc_t d = {};
        d.con_limites = k.con_limites;
        d.margen_izq = k.izq;
        d.margen_der = k.der;
        d.margen_sup = k.sup;
        d.margen_inf = k.inf;
        d.zona_imprimible_x = 21 - k.izq - k.der;
        d.zona_imprimible_y = 29.7 - k.sup - k.inf;
        int32_t hx = 0, hy = 0;
        ASSERT_TRUE(vplhdc_prepara_hojas(&d, k.raster, k.a, k.b, k.c, k.d, k.e, k.f, &hx, &hy));
        EXPECT_EQ(hx, k.hojasx);
        EXPECT_EQ(hy, k.hojasy);
        EXPECT_EQ(d.num_total_hojas, k.hojasx * k.hojasy);
        EXPECT_NEAR(d.desplazamiento_x, k.dx, 1e-12);
        EXPECT_NEAR(d.desplazamiento_y, k.dy, 1e-12);
        EXPECT_NEAR(d.ancho_hoja, k.ancho, 1e-12);
        EXPECT_NEAR(d.alto_hoja, k.alto, 1e-12);
    }
    // no printable area, or a sheet eaten by its margins: refused, nothing set
    datosVplHdc_t d = {};
    d.zona_imprimible_y = 20;
    int32_t hx = 7, hy = 7;
    EXPECT_FALSE(vplhdc_prepara_hojas(&d, CIERTO, 30, 20, 0, 0, 0, 0, &hx, &hy));
    d.zona_imprimible_x = 20;
    EXPECT_FALSE(vplhdc_prepara_hojas(&d, CIERTO, 30, 20, 0, 30, 0, 0, &hx, &hy));
    EXPECT_EQ(hx, 7);
    EXPECT_EQ(d.num_total_hojas, 0);
}

class ImpresoraVirtual : public PruebaCatalogo {
protected:
    lista_perifericos_t perif = {};
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        prueba_instala_perifericos(unidad);
        std::filesystem::create_directories(unidad.en("IMPRESION"));
        unidad.pon("VELK_IMPRESION", "\\IMPRESION");
        unsetenv("VELK_IMP_FALLO");
        ASSERT_TRUE(perif_lee_perifericos(&perif));
        ASSERT_EQ(perif.lista[0].tipo, PT_IMPR_WIN);
    }
    void TearDown() override
    {
        perif_libera_perifericos(&perif);
        unsetenv("VELK_IMP_FALLO");
        PruebaCatalogo::TearDown();
    }
    // The page images of the folder, in page order.
    std::vector<std::string> paginas() const
    {
        std::vector<std::string> v;
        for (const auto &e : std::filesystem::directory_iterator(unidad.en("IMPRESION")))
            if (e.path().extension() == ".png") v.push_back(e.path().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    // The reader's counts for a page: its ink, then each box's.
    static std::vector<long> tinta(const std::string &png, const std::vector<int> &cajas = {})
    {
        std::string orden = "/usr/bin/python3 " + std::string(prueba_rutas::fuentes()) +
                            "/composition/drawings/tests/tinta_paginas.py '" + png + "'";
        for (int v : cajas) orden += " " + std::to_string(v);
        FILE *p = popen(orden.c_str(), "r");
        std::vector<long> r;
        long n;
        while (p != nullptr && fscanf(p, "%ld", &n) == 1) r.push_back(n);
        if (p != nullptr) pclose(p);
        return r;
    }
    // Prints a sheet tile by tile, drawing with dibuja on each.
    template <typename F>
    BOOL imprime(double ancho, double alto, int32_t *hx, int32_t *hy, F dibuja, datosVplHdc_t *copia = nullptr)
    {
        vplan_salida_t *s = vplhdc_crea_salida(&perif, 0, "Hoja", ancho, alto, 0, 0, 0, 0, hx, hy);
        if (s == nullptr) return FALSO;
        if (copia != nullptr) *copia = *vplhdc_datos(s);
        for (int32_t j = 0; j < *hy; j++) {
            for (int32_t i = 0; i < *hx; i++) {
                vplhdc_pon_hoja(s, i, j);
                dibuja(s);
                vplhdc_fin_hoja(s);
            }
        }
        return vplhdc_cierra(s);
    }
};

// The Laser prints 297 x 210 mm at 300 dpi (3508 x 2480 pixels), no
// unprintable margins: a sheet as wide as the paper and 2.5 times as tall
// gives three pages.  A line at 1.5 tile heights is on page 2 only, at
// page row 2479 - 0.5 * alto * 300 / 2.54; the frame's bottom line is on
// page 1 and its top line on page 3.
TEST_F(ImpresoraVirtual, UnaHojaMasAltaQueElPapelSaleEnTresPaginas)
{
    int32_t hx = 0, hy = 0;
    datosVplHdc_t d = {};
    const double zona_y = 20.99, alto = 2.5 * zona_y;
    ASSERT_TRUE(imprime(20, alto, &hx, &hy,
                        [&](vplan_salida_t *s) {
                            vplan_linea(s, 1, 0.5, 19, 0.5);
                            vplan_linea(s, 1, alto - 0.5, 19, alto - 0.5);
                            vplan_linea(s, 1, 1.5 * zona_y, 19, 1.5 * zona_y);
                        },
                        &d));
    EXPECT_EQ(hx, 1);
    EXPECT_EQ(hy, 3);
    EXPECT_NEAR(d.zona_imprimible_y, zona_y, 1e-9);
    EXPECT_NEAR(d.alto_hoja, zona_y, 1e-9);
    const std::vector<std::string> p = paginas();
    ASSERT_EQ(p.size(), 3u);
    const int fila_media = 2479 - (int)(0.5 * zona_y * 100 * 300 / 254);
    const int fila_baja = 2479 - (int)(50 * 300 / 254);   // 0.5 cm from a page's bottom
    const int fila_alta = 2479 - (int)((0.5 * zona_y - 0.5) * 100 * 300 / 254);
    const std::vector<int> cajas = {0, fila_media - 3, 3507, fila_media + 3, 0, fila_baja - 3, 3507, fila_baja + 3,
                                    0, fila_alta - 3,  3507, fila_alta + 3};
    const std::vector<long> p1 = tinta(p[0], cajas), p2 = tinta(p[1], cajas), p3 = tinta(p[2], cajas);
    ASSERT_EQ(p1.size(), 4u);
    ASSERT_EQ(p2.size(), 4u);
    ASSERT_EQ(p3.size(), 4u);
    // each line 18 cm long, one pixel thick: 18 * 300 / 2.54 = 2126 pixels
    EXPECT_NEAR(p2[1], 2126, 2) << "the middle line on page 2";
    EXPECT_EQ(p1[1] + p3[1], 0);
    EXPECT_NEAR(p1[2], 2126, 2) << "the bottom line on page 1";
    EXPECT_EQ(p1[0], p1[2]);   // and nothing else on it
    EXPECT_NEAR(p3[3], 2126, 2) << "the top line on page 3";
    EXPECT_EQ(p3[0], p3[3]);
    EXPECT_EQ(p2[0], p2[1]);
}

// A sheet 2.5 printable widths wide (29.69 cm each) within the height: 3 x 1
// pages; a vertical line at 1.5 widths is on page 2 only, at page column
// 0.5 * 29.69 * 300 / 2.54 = 1753 (297 mm is 3507 pixels, 29.69 cm), 15 cm = 1771 pixels long.
TEST_F(ImpresoraVirtual, UnaHojaMasAnchaQueElPapelSaleEnTresPaginas)
{
    int32_t hx = 0, hy = 0;
    datosVplHdc_t d = {};
    ASSERT_TRUE(imprime(2.5 * 29.69, 20, &hx, &hy, [](vplan_salida_t *s) { vplan_linea(s, 1.5 * 29.69, 2, 1.5 * 29.69, 17); },
                        &d));
    EXPECT_NEAR(d.zona_imprimible_x, 29.69, 1e-9);
    EXPECT_EQ(hx, 3);
    EXPECT_EQ(hy, 1);
    const std::vector<std::string> p = paginas();
    ASSERT_EQ(p.size(), 3u);
    const std::vector<int> caja = {1750, 0, 1756, 2479};
    EXPECT_EQ(tinta(p[0], caja), (std::vector<long>{0, 0}));
    EXPECT_EQ(tinta(p[1], caja), (std::vector<long>{1771, 1771}));
    EXPECT_EQ(tinta(p[2], caja), (std::vector<long>{0, 0}));
}

// The pieces of a sheet printed tile by tile: a piece's plot files are
// read and drawn only on the tiles its outline's box meets.  Three pages
// (2.5 printable widths of 29.69 cm); the plot file draws one line 1 cm
// above the lower edge of its 10 x 8 cm outline.  The piece at 39.535 cm
// (box 39.535 to 49.535, on page 2 alone) inks page 2 at row
// 2479 - 6 * 300 / 2.54 = 1770, columns (40.535 - 29.69) * 300 / 2.54 =
// 1281 to 2225, and no other page.  Pieces whose plot file is missing count
// it on each tile they are tried on: at 39.535 on tile 2 only, at 25 (box
// 25 to 35, across the first tile edge) on tiles 1 and 2.
TEST_F(ImpresoraVirtual, LasPiezasSoloSeLeenEnLasPaginasQueTocan)
{
    const char *const contornos_fich = "/usr/VELK/PLANOS/OBRA/CONTORNO", *const fpl = "/usr/VELK/PLANOS/OBRA/A.FPL",
                      *const falta = "/usr/VELK/PLANOS/OBRA/NO.FPL";
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
    vplan_salida_t *f = vplan_crea_salida_fpl(fpl);
    vplan_define_capa(f, 0, "CERO", 1, 7, 0, 0);
    vplan_pon_capa(f, 0);
    vplan_linea(f, 0.01, 0.01, 0.09, 0.01);
    vplan_cierra_salida(f);
    idx_crea_fichero(contornos_fich, 40);
    idx_fichero_t *contornos = idx_abre_exigiendo(contornos_fich, IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(contornos, nullptr);
    array_t *rect = prueba_rectangulo(0, 0, 10, 8);
    for (const char *n : {fpl, falta}) {
        char *clave = idx_clave_rellena(contornos, n);
        ASSERT_TRUE(polig_graba_idx(contornos, clave, rect, "A"));
        mem_free(clave);
    }
    arr_Destruir(rect);
    auto pieza = [](const char *fichero, double x) {
        polidibu_t *p = polidibu_crea();
        interior_pon_fichero(p->interior, fichero, 0, 0);
        p->x = x;
        p->y = 5;
        p->ver_contorno = 0;
        return p;
    };
    polidibu_t *dibujada = pieza(fpl, 1.5 * 29.69 - 5), *lejos = pieza(falta, 1.5 * 29.69 - 5),
               *partida = pieza(falta, 25);
    array_t *claves = arr_Crear(0, elem_U_SHORT, 0);
    std::vector<uint32_t> faltaLejos, faltaPartida;
    int32_t hx = 0, hy = 0;
    ASSERT_TRUE(imprime(2.5 * 29.69, 20, &hx, &hy, [&](vplan_salida_t *s) {
        uint32_t n = 9;
        EXPECT_TRUE(polidibu_dibuja_interior(dibujada, s, claves, FALSO, 0, 0, 0, 0, 0, contornos, NULL, &n));
        n = 9;
        polidibu_dibuja_interior(lejos, s, claves, FALSO, 0, 0, 0, 0, 0, contornos, NULL, &n);
        faltaLejos.push_back(n);
        n = 9;
        polidibu_dibuja_interior(partida, s, claves, FALSO, 0, 0, 0, 0, 0, contornos, NULL, &n);
        faltaPartida.push_back(n);
    }));
    ASSERT_EQ(hx, 3);
    EXPECT_EQ(faltaLejos, (std::vector<uint32_t>{0, 1, 0}));
    EXPECT_EQ(faltaPartida, (std::vector<uint32_t>{1, 1, 0}));
    const std::vector<std::string> p = paginas();
    ASSERT_EQ(p.size(), 3u);
    const std::vector<int> linea = {1270, 1760, 2240, 1780};
    const std::vector<long> p1 = tinta(p[0], linea), p2 = tinta(p[1], linea), p3 = tinta(p[2], linea);
    ASSERT_EQ(p2.size(), 2u);
    EXPECT_NEAR(p2[1], 945, 2) << "the piece's line on page 2, 8 cm: 8 * 300 / 2.54 = 945 pixels";
    EXPECT_EQ(p2[0], p2[1]) << "and nothing else on it";
    EXPECT_EQ(p1, (std::vector<long>{0, 0}));
    EXPECT_EQ(p3, (std::vector<long>{0, 0}));
    arr_Destruir(claves);
    for (polidibu_t *q : {dibujada, lejos, partida}) polidibu_destruye(&q);
    idx_cierra_abierto(contornos);
}

// The Laser made a plotter in the printers profile: a sheet 2.5 paper widths
// wide is one page, not three, and a line near its left edge is on it.
TEST_F(ImpresoraVirtual, UnTrazadorImprimeLaHojaEnUnaPagina)
{
    const std::string perfil = prueba_perfil_impresoras(unidad);
    std::string t = UnidadPrueba::lee(perfil);
    const std::string laser = "Laser=VIRTUAL,LPT1:,300,210,297";
    const size_t p = t.find(laser);
    ASSERT_NE(p, std::string::npos) << t;
    t.insert(p + laser.size(), ",0");
    UnidadPrueba::escribe(perfil, t);
    int32_t hx = 0, hy = 0;
    datosVplHdc_t d = {};
    ASSERT_TRUE(imprime(2.5 * 29.69, 20, &hx, &hy, [](vplan_salida_t *s) { vplan_linea(s, 2, 2, 2, 17); }, &d));
    EXPECT_EQ(hx, 1);
    EXPECT_EQ(hy, 1);
    EXPECT_NEAR(d.ancho_hoja, 2.5 * 29.69, 1e-9);   // the whole sheet on the page
    const std::vector<std::string> pags = paginas();
    ASSERT_EQ(pags.size(), 1u);
    // x 2 cm is column 236 at 300 dpi; the line runs 15 cm (1771 pixels)
    EXPECT_EQ(tinta(pags[0], {230, 0, 242, 2479}), (std::vector<long>{1771, 1771}));
}

// A filled polygon 325 to 335 cm up a sheet 400 cm long, x 5 to 10 cm.
// In 16-bit units its corners wrap on the first tile (32 500 and 33 500
// tenths of a millimetre, the second beyond 32 767) and it is painted
// across page 1: every page but the one holding it stays white, and that
// one holds a 5 cm wide band.
TEST_F(ImpresoraVirtual, UnPoligonoLejanoDeUnaHojaLargaSoloEnSuPagina)
{
    int32_t hx = 0, hy = 0;
    datosVplHdc_t d = {};
    ASSERT_TRUE(imprime(25, 400, &hx, &hy,
                        [](vplan_salida_t *s) {
                            array_t *pts = arr_Crear(0, elem_PUNTO2D, 0);
                            arr_AnyadirPunto2D(pts, 5, 325);
                            arr_AnyadirPunto2D(pts, 10, 325);
                            arr_AnyadirPunto2D(pts, 10, 335);
                            arr_AnyadirPunto2D(pts, 5, 335);
                            vplan_poligono_relleno(s, pts, 7);
                            arr_Destruir(pts);
                        },
                        &d));
    EXPECT_EQ(hx, 1);
    EXPECT_EQ(hy, (int32_t)std::ceil(400 / 20.99));
    const std::vector<std::string> p = paginas();
    ASSERT_EQ((int32_t)p.size(), hy);
    const int con = (int)std::floor(325 / d.alto_hoja), con2 = (int)std::floor(335 / d.alto_hoja);
    for (int k = 0; k < (int)p.size(); k++) {
        SCOPED_TRACE(p[(size_t)k]);
        const std::vector<long> t = tinta(p[(size_t)k]);
        ASSERT_EQ(t.size(), 1u);
        if (k < con || k > con2) {
            EXPECT_EQ(t[0], 0);
        } else {
            EXPECT_GT(t[0], 0);
        }
    }
    // on its page the band is 5 cm = 590 pixels wide
    const double y0 = 325 - con * d.alto_hoja;
    const int fila = 2479 - (int)((y0 + 0.5) * 100 * 300 / 254);
    const std::vector<long> t = tinta(p[(size_t)con], {0, fila, 3507, fila});
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(t[1], 590, 3);
}

// The Laser made a plotter in the printers profile.
class Trazador : public ImpresoraVirtual {
protected:
    void SetUp() override
    {
        ImpresoraVirtual::SetUp();
        const std::string perfil = prueba_perfil_impresoras(unidad);
        std::string t = UnidadPrueba::lee(perfil);
        const std::string laser = "Laser=VIRTUAL,LPT1:,300,210,297";
        const size_t p = t.find(laser);
        ASSERT_NE(p, std::string::npos) << t;
        t.insert(p + laser.size(), ",0");
        UnidadPrueba::escribe(perfil, t);
        prueba_instala_fuentes(unidad.actual());   // text lengths are measured in the plot font
    }
    void TearDown() override
    {
        gen_Termina();
        ImpresoraVirtual::TearDown();
    }
};

// Page pixels of a point in cm on the Laser (300 dpi, 2480 rows).
int col(double x) { return (int)(x * 300 / 2.54); }
int fila(double y) { return 2479 - (int)(y * 300 / 2.54); }

// On a plotter the device draws each character, and the accented letters
// are a base letter and strokes: "\x80\xA0\xA4\xED\xF8" (C cedilla, a
// acute, n tilde, diameter, degree) 2 cm high from (2, 10), justification 7
// (the reference point is the text's upper-left corner), style 0, so the
// stretch is 1.  h = 2, w = 0.45 h = 0.9; a character's corner is 2 + h
// times the proportions of the characters before it; (X, Y) is the corner
// two thirds of h lower, Y = 8.667.
TEST_F(Trazador, LosAcentosSonUnaLetraYTrazos)
{
    int32_t hx = 0, hy = 0;
    ASSERT_TRUE(imprime(40, 15, &hx, &hy, [](vplan_salida_t *s) {
        vplan_texto(s, "\x80\xA0\xA4\xED\xF8", 2, 10, 7, 2, 0.9, 1, 0, 0);
    }));
    const std::vector<std::string> p = paginas();
    ASSERT_EQ(p.size(), 1u);
    const double *P = vfont_tabla_proporciones(0);
    ASSERT_NE(P, nullptr);
    const double h = 2, w = 0.9, Y = 10 - 2 * h / 3;
    const double x0 = 2, x1 = x0 + h * P[0x80], x2 = x1 + h * P[0xA0], x3 = x2 + h * P[0xA4], x4 = x3 + h * P[0xED];
    struct Caja {
        const char *que;
        double xa, ya, xb, yb;   // cm
        bool tinta;
    };
    const Caja cajas[] = {
        // the cedilla's stroke h/3 down from (X + w/2, Y), inside the C's opening
        {"cedilla", x0 + w / 2 - 0.02, Y - 0.6, x0 + w / 2 + 0.02, Y - 0.1, true},
        {"bajo la cedilla", x0 + w / 2 - 0.02, Y - h / 3 - 0.4, x0 + w / 2 + 0.02, Y - h / 3 - 0.05, false},
        // the acute from (X + 0.4w, Y + 0.7h) by (0.5w, 0.3h)
        {"agudo", x1 + 0.4 * w, Y + 0.7 * h + 0.05, x1 + 0.9 * w, Y + h - 0.05, true},
        {"sobre el agudo", x1, Y + h + 0.1, x1 + w, Y + h + 0.6, false},
        // the tilde's two levels, 0.65h and 0.8h up
        {"tilde alta", x2 + 0.22 * w, Y + 0.8 * h - 0.02, x2 + 0.38 * w, Y + 0.8 * h + 0.02, true},
        {"tilde baja", x2 + 0.62 * w, Y + 0.65 * h - 0.02, x2 + 0.78 * w, Y + 0.65 * h + 0.02, true},
        {"entre las dos", x2 + 0.62 * w, Y + 0.72 * h, x2 + 0.78 * w, Y + 0.78 * h, false},
        // the diameter: a circle of h/3 about (x3 + w/2, 9) and a slash through it
        {"diametro arriba", x3 + w / 2 - 0.05, 9 + h / 3 - 0.03, x3 + w / 2 + 0.05, 9 + h / 3 + 0.03, true},
        {"diametro izquierda", x3 + w / 2 - h / 3 - 0.03, 8.95, x3 + w / 2 - h / 3 + 0.03, 9.05, true},
        {"barra", x3 + w / 2 - 0.03, 8.97, x3 + w / 2 + 0.03, 9.03, true},
        {"dentro del diametro", x3 + w / 2 - 0.5, 8.8, x3 + w / 2 - 0.3, 9.2, false},
        // the degree: a circle of h/6 about (X + w/2, Y + 5h/6), empty inside
        {"grado arriba", x4 + w / 2 - 0.05, Y + h - 0.03, x4 + w / 2 + 0.05, Y + h + 0.03, true},
        {"grado abajo", x4 + w / 2 - 0.05, Y + 2 * h / 3 - 0.03, x4 + w / 2 + 0.05, Y + 2 * h / 3 + 0.03, true},
        {"dentro del grado", x4 + w / 2 - 0.15, Y + 5 * h / 6 - 0.15, x4 + w / 2 + 0.15, Y + 5 * h / 6 + 0.15, false},
    };
    std::vector<int> v;
    for (const Caja &c : cajas) v.insert(v.end(), {col(c.xa), fila(c.yb), col(c.xb), fila(c.ya)});
    const std::vector<long> t = tinta(p[0], v);
    ASSERT_EQ(t.size(), std::size(cajas) + 1);
    for (size_t k = 0; k < std::size(cajas); k++) {
        if (cajas[k].tinta) {
            EXPECT_GT(t[k + 1], 0) << cajas[k].que;
        } else {
            EXPECT_EQ(t[k + 1], 0) << cajas[k].que;
        }
    }
    // the device's characters: the three base letters at their corners, the
    // diameter and the degree none
    std::string transcripcion;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("IMPRESION")))
        if (e.path().extension() == ".txt") transcripcion = UnidadPrueba::lee(e.path().string());
    int n = 0, x = 0, y = 0;
    char c = 0;
    std::vector<std::pair<int, char>> letras;
    for (const char *q = transcripcion.c_str(); *q != '\0'; q = strchr(q, '\n') + 1) {
        if (sscanf(q, "%d %d %c%n", &x, &y, &c, &n) == 3) {
            EXPECT_NEAR(y, fila(10), 1);
            letras.emplace_back(x, c);
        }
        if (strchr(q, '\n') == nullptr) break;
    }
    ASSERT_EQ(letras.size(), 3u) << transcripcion;
    EXPECT_EQ(letras[0].second, 'C');
    EXPECT_EQ(letras[1].second, 'a');
    EXPECT_EQ(letras[2].second, 'n');
    EXPECT_NEAR(letras[0].first, col(x0), 1);
    EXPECT_NEAR(letras[1].first, col(x1), 1);
    EXPECT_NEAR(letras[2].first, col(x2), 1);
}

// A text upward, (0, 1), from (10, 2) with justification 7 lies right of
// its reference line and above its point: the device turns its characters
// the way the text runs.
TEST_F(Trazador, UnTextoHaciaArribaSubeDesdeSuPunto)
{
    int32_t hx = 0, hy = 0;
    ASSERT_TRUE(imprime(40, 15, &hx, &hy, [](vplan_salida_t *s) { vplan_texto(s, "XXXXX", 10, 2, 7, 1, 0.45, 0, 1, 0); }));
    const std::vector<std::string> p = paginas();
    ASSERT_EQ(p.size(), 1u);
    const std::vector<long> t =
        tinta(p[0], {col(10), fila(9), col(11.2), fila(2), col(8), fila(1.9), col(12), fila(0), col(8.5),
                     fila(9), col(9.9), fila(2)});
    ASSERT_EQ(t.size(), 4u);
    EXPECT_GT(t[1], 0);
    EXPECT_EQ(t[1], t[0]);   // all of it
    EXPECT_EQ(t[2] + t[3], 0);   // nothing below its point nor left of it
}

// The angle of a text's direction and the corner of each justification, by hand.
TEST(TextosDeTrazador, AnguloYEsquina)
{
    EXPECT_EQ(vplhdc_angulo_texto(0, -1), 2700);
    EXPECT_EQ(vplhdc_angulo_texto(1, -0.00001), 0);
    EXPECT_EQ(vplhdc_angulo_texto(0, 1), 900);
    EXPECT_EQ(vplhdc_angulo_texto(-1, 0), 1800);
    struct {
        BYTE j;
        double c, s, x, y;
    } casos[] = {
        // text 4 long, 1 high from (10, 20)
        {7, 1, 0, 10, 20},       // the corner itself
        {1, 1, 0, 10, 21},       // lower left: the corner h above
        {8, 1, 0, 8, 20},        // top centre: L/2 back
        {15, 1, 0, 6, 20 + 1.0 / 3},
        {12, 0, 1, 10 - 2.0 / 3, 16},   // upward: along is y, up is -x
    };
    for (const auto &k : casos) {
        double sx = 0, sy = 0;
        vplhdc_esquina_texto(10, 20, k.j, 1, 4, k.c, k.s, &sx, &sy);
        EXPECT_NEAR(sx, k.x, 1e-12) << (int)k.j;
        EXPECT_NEAR(sy, k.y, 1e-12) << (int)k.j;
    }
}

// A printer that cannot be opened (the document refused), an index past
// the list and a DXF device give NULL and no page; a page lost at its end
// is said when the channel closes.
TEST_F(ImpresoraVirtual, SinImpresoraNoHayCanalYUnaPaginaPerdidaSeDice)
{
    int32_t hx = 9, hy = 9;
    setenv("VELK_IMP_FALLO", "StartDoc", 1);
    EXPECT_EQ(vplhdc_crea_salida(&perif, 0, "Hoja", 20, 20, 0, 0, 0, 0, &hx, &hy), nullptr);
    EXPECT_EQ(hx, 0);
    unsetenv("VELK_IMP_FALLO");
    EXPECT_EQ(vplhdc_crea_salida(&perif, 7, "Hoja", 20, 20, 0, 0, 0, 0, &hx, &hy), nullptr);
    EXPECT_EQ(vplhdc_crea_salida(&perif, 2, "Hoja", 20, 20, 0, 0, 0, 0, &hx, &hy), nullptr);
    EXPECT_EQ(vplan_num_salidas(), 0);
    EXPECT_TRUE(paginas().empty());

    auto raya = [](vplan_salida_t *s) { vplan_linea(s, 1, 1, 10, 10); };
    setenv("VELK_IMP_FALLO", "EndPage:1", 1);
    EXPECT_FALSE(imprime(20, 30, &hx, &hy, raya));
    EXPECT_EQ(hy, 2);
    EXPECT_EQ(paginas().size(), 1u);   // page 2 only
    unsetenv("VELK_IMP_FALLO");
    EXPECT_TRUE(imprime(20, 30, &hx, &hy, raya));
    EXPECT_EQ(paginas().size(), 3u);
    EXPECT_EQ(vplan_num_salidas(), 0);
}

}   // namespace
