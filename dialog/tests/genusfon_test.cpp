// Tests of the bitmap texts: the choice of size, texts at 0 and 90 degrees
// against the glyph bits of the installation's fonts, the enlargement rule,
// boxes for texts too low or far too tall, the glyph cache with its use
// stamps, damaged font files drawn as boxes with one report, and texts
// gathered in a mask against the pixel-by-pixel walk.
#include "genusfon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "prueba_informes.h"
#include "velkspy.h"
#include "vfont.h"

namespace {

typedef std::set<std::pair<int, int>> Pixeles;

// World units are pixels, y upwards on a window 1000 rows high.
struct Lienzo {
    Pixeles pixeles;
    int num_pixeles = 0;
    int lineas = 0;
};

gen_funciones_t funciones()
{
    gen_funciones_t f{};
    f.a_pixels = [](void *, double x, double y, int16_t *px, int16_t *py) {
        *px = int16_t(std::lround(x));
        *py = int16_t(std::lround(1000 - y));
    };
    f.long_a_pixels = [](void *, double l) { return l; };
    f.pixels_a_long = [](void *, int16_t n) { return double(n); };
    f.pixel = [](void *d, int16_t x, int16_t y) {
        auto *l = static_cast<Lienzo *>(d);
        l->pixeles.insert({x, y});
        l->num_pixeles++;
    };
    f.visible = [](void *, const double *, const int32_t *) -> BOOL { return CIERTO; };
    f.linea = [](void *d, double, double, double, double) { static_cast<Lienzo *>(d)->lineas++; };
    return f;
}

const int32_t VENTANA[8] = {0, 0, 0, 0, 0, 0, 0, 0};

// Draws texto with its top-left corner at (100, 500) (justification 7).
void texto(Lienzo *l, const char *t, double alto, double seno = 0, double coseno = 1)
{
    double prop = 0;
    vfont_longitud_texto(t, 1.0, 0, 0, &prop);
    gen_funciones_t f = funciones();
    gen_DibujaTexto(0, t, 100, 500, alto, seno, coseno, seno, coseno, 7, prop * alto, 1, 1.0, 1.0, VENTANA, 1, &f, l);
}

uint32_t u16(const std::string &b, size_t o) { return uint8_t(b[o]) | (uint32_t(uint8_t(b[o + 1])) << 8); }
uint32_t u32(const std::string &b, size_t o) { return u16(b, o) | (u16(b, o + 2) << 16); }

// A glyph read straight from a .gft file: rows below the skipped ones.
struct Glifo {
    int ancho = 0, alto = 0;
    std::vector<std::vector<bool>> px;
    bool en(int x, int y) const { return x >= 0 && y >= 0 && x < ancho && y < alto && px[size_t(y)][size_t(x)]; }
};

Glifo glifo(const std::string &f, unsigned char c, int omitidas)
{
    Glifo g;
    uint32_t tabla = u32(f, 72), mapa = u32(f, 76), bpf = u16(f, 80), filas = u16(f, 82);
    uint32_t x0 = u16(f, tabla + 2 * (c - 32)), x1 = u16(f, tabla + 2 * (c - 32) + 2);
    g.ancho = int(x1 - x0);
    g.alto = int(filas) - omitidas;
    g.px.assign(size_t(g.alto), std::vector<bool>(size_t(g.ancho), false));
    for (int r = 0; r < g.alto; r++)
        for (int j = 0; j < g.ancho; j++) {
            uint32_t x = x0 + uint32_t(j);
            g.px[size_t(r)][size_t(j)] = (uint8_t(f[mapa + (uint32_t(omitidas + r)) * bpf + x / 8]) >> (7 - x % 8)) & 1;
        }
    return g;
}

// The enlargement rule written out plainly, clipped to the new glyph.
Glifo amplia(const Glifo &g)
{
    Glifo n;
    n.ancho = 3 * g.ancho;
    n.alto = 3 * g.alto;
    n.px.assign(size_t(n.alto), std::vector<bool>(size_t(n.ancho), false));
    auto pon = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < n.ancho && y < n.alto) n.px[size_t(y)][size_t(x)] = true;
    };
    for (int y = 0; y < g.alto; y++)
        for (int x = 0; x < g.ancho; x++) {
            if (!g.en(x, y)) continue;
            int X = 3 * x, Y = 3 * y;
            for (auto p : {std::pair{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}}) pon(X + p.first, Y + p.second);
            if (g.en(x, y + 1))
                for (auto p : {std::pair{0, 2}, {0, 3}, {2, 2}, {2, 3}}) pon(X + p.first, Y + p.second);
            if (g.en(x + 1, y))
                for (auto p : {std::pair{2, 0}, {2, 2}, {3, 0}, {3, 2}}) pon(X + p.first, Y + p.second);
            if (g.en(x + 1, y - 1))
                for (auto p : {std::pair{2, 0}, {2, -1}, {3, 0}, {3, -1}}) pon(X + p.first, Y + p.second);
            if (g.en(x + 1, y + 1))
                for (auto p : {std::pair{2, 2}, {2, 3}, {3, 2}, {3, 3}}) pon(X + p.first, Y + p.second);
        }
    return n;
}

Pixeles normaliza(const Pixeles &p)
{
    int x0 = 1 << 30, y0 = 1 << 30;
    for (auto &q : p) {
        x0 = std::min(x0, q.first);
        y0 = std::min(y0, q.second);
    }
    Pixeles r;
    for (auto &q : p) r.insert({q.first - x0, q.second - y0});
    return r;
}

class TextosMapaBits : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        std::filesystem::path planos = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS";
        ASSERT_TRUE(std::filesystem::exists(planos / "hlv29.gft"));
        std::filesystem::copy(planos, unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive);
        vfont_tabla_proporciones(0);
        gen_Termina();
    }
    void TearDown() override
    {
        gen_Termina();
        PruebaCajas::TearDown();
    }
    std::string fuente(int n) const { return UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/hlv" + std::to_string(n) + ".gft")); }
    // Where the glyph of c lands for a text of texto() at level 0, size index 5.
    std::pair<int, int> origen(unsigned char c, double alto, int ancho) const
    {
        double pr = vfont_tabla_proporciones(0)[c];
        double k = std::floor((pr - double(ancho) / 29) * 5000) / 10000;
        return {int(std::lround(100 + k * alto)) + 1, 500};
    }
};

TEST(TamanosMapaBits, EleccionDelTamano)
{
    struct { int filas; BOOL hay; int indice, nivel, diferencia; } casos[] = {
        {30, CIERTO, 5, 0, 7},   // height 23, file hlv29
        {70, CIERTO, 5, 1, 1},   // 3 x 23 = 69
        {7, FALSO, 0, 0, 0},
        {8, CIERTO, 0, 0, 0},
        {57, CIERTO, 9, 0, 0},
        {2000, CIERTO, 9, 3, 2000 - 57 * 27},
    };
    for (auto &c : casos) {
        int i = -1, n = -1;
        int32_t d = -1;
        EXPECT_EQ(gen_EligeFuente(c.filas, &i, &n, &d), c.hay) << c.filas;
        if (!c.hay) continue;
        EXPECT_EQ(i, c.indice) << c.filas;
        EXPECT_EQ(n, c.nivel) << c.filas;
        EXPECT_EQ(d, c.diferencia) << c.filas;
    }
}

TEST_F(TextosMapaBits, ACeroGradosLosBitsDelGlifo)
{
    Glifo g = glifo(fuente(29), 'H', 6);
    ASSERT_EQ(g.alto, 23);
    Lienzo l;
    texto(&l, "H", 23);
    auto o = origen('H', 23, g.ancho);
    Pixeles esperado;
    for (int r = 0; r < g.alto; r++)
        for (int j = 0; j < g.ancho; j++)
            if (g.en(j, r)) esperado.insert({o.first + j, o.second + r});
    ASSERT_FALSE(esperado.empty());
    EXPECT_EQ(l.pixeles, esperado);
    EXPECT_EQ(l.num_pixeles, int(esperado.size()));
}

TEST_F(TextosMapaBits, ANoventaGradosLosMismosBitsGirados)
{
    Glifo g = glifo(fuente(29), 'R', 6);
    Lienzo l;
    texto(&l, "R", 23, 1.0, 0.0);
    Pixeles esperado;
    for (int r = 0; r < g.alto; r++)
        for (int j = 0; j < g.ancho; j++)
            if (g.en(j, r)) esperado.insert({r, -j});   // along the text is up, across is right
    EXPECT_EQ(normaliza(l.pixeles), normaliza(esperado));
}

TEST_F(TextosMapaBits, AmpliacionSoloDentroDeSuBloque)
{
    // 70 rows: the height-23 glyph enlarged three times (69 rows).
    Glifo g = amplia(glifo(fuente(29), 'K', 6));
    Lienzo l;
    texto(&l, "K", 70);
    auto o = origen('K', 70, g.ancho / 3);
    Pixeles esperado;
    for (int r = 0; r < g.alto; r++)
        for (int j = 0; j < g.ancho; j++)
            if (g.en(j, r)) esperado.insert({o.first + j, o.second + r});
    EXPECT_EQ(l.pixeles, esperado);
}

// Columns whose box cannot show are skipped; every pixel that can show is kept.
TEST_F(TextosMapaBits, ColumnasFueraDeLaCajaVisibleSeOmiten)
{
    for (double seno : {0.0, 0.6}) {
        const double coseno = std::sqrt(1 - seno * seno);
        Lienzo todo, recortado;
        texto(&todo, "HKM", 200, seno, coseno);
        gen_funciones_t f = funciones();
        f.caja_visible = [](void *, int x0, int, int x1, int) -> BOOL { return x1 >= 170 && x0 <= 210; };
        double prop = 0;
        vfont_longitud_texto("HKM", 1.0, 0, 0, &prop);
        gen_DibujaTexto(0, "HKM", 100, 500, 200, seno, coseno, seno, coseno, 7, prop * 200, 1, 1.0, 1.0, VENTANA, 1, &f,
                        &recortado);
        Pixeles dentro_todo, dentro_rec;
        for (auto p : todo.pixeles)
            if (p.first >= 170 && p.first <= 210) dentro_todo.insert(p);
        for (auto p : recortado.pixeles)
            if (p.first >= 170 && p.first <= 210) dentro_rec.insert(p);
        ASSERT_FALSE(dentro_todo.empty()) << seno;
        EXPECT_EQ(dentro_rec, dentro_todo) << seno;
        EXPECT_LT(recortado.num_pixeles, todo.num_pixeles / 2) << seno;
    }
}

TEST_F(TextosMapaBits, TextoGiradoYAmpliadoDentroDeSuCaja)
{
    // 30 degrees, 70 rows across: the enlarged height-23 glyphs, rotated and filled.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6), h = 70.5 / c;
    Lienzo plano, girado;
    texto(&plano, "HK", 70.5);
    texto(&girado, "HK", h, s, c);
    ASSERT_FALSE(girado.pixeles.empty());
    double prop = 0;
    vfont_longitud_texto("HK", 1.0, 0, 0, &prop);
    for (auto &p : girado.pixeles) {
        double dx = p.first - 100, dy = p.second - 500;
        double u = dx * c - dy * s, v = dx * s + dy * c;   // along the text, down across it
        EXPECT_GE(u, -3);
        EXPECT_LE(u, prop * h + 3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, h + 3);
    }
    // Every glyph pixel lands on a pixel of its own; the fills of the
    // diagonal steps add less than half as many again.
    EXPECT_GE(girado.pixeles.size(), plano.pixeles.size());
    EXPECT_LT(girado.pixeles.size(), plano.pixeles.size() * 3 / 2);
}

// Drawn at once as a mask within a clip box, a text puts down exactly the
// pixels that the pixel-by-pixel walk puts inside the box:
// random texts of every size range, angle and justification over the
// edges of boxes, some of them around pixel (0, 0).
TEST_F(TextosMapaBits, EnUnaMascaraLosMismosPixelesQuePixelAPixel)
{
    struct Recorte {
        int x0, y0, x1, y1;
        bool dentro(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    };
    struct Dibujo {
        Recorte r;
        Pixeles pixeles;
        int puestos = 0;   // masks handed over
        bool fuera = false;
    };
    const Recorte recortes[] = {{0, 0, 1023, 767}, {150, 300, 420, 640}, {0, 0, 60, 40}, {-5, -5, 2, 3}};
    const char *textos[] = {"HKM", "PILAR P-12", "Viga 30x60", "0.45", "Wq&g"};
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(0, 1);
    int con_pixeles = 0;
    for (int i = 0; i < 240; i++) {
        const Recorte &rc = recortes[i % 4];
        const char *t = textos[(i / 4) % 5];
        double alto = 3 + 280 * u(g) * u(g);
        if (i % 23 == 0) alto = 400 + 500 * u(g);
        double a = 6.283185307179586 * u(g);
        if (i % 7 == 0) a = 1.5707963267948966 * double(i % 4);
        // the reference point near a corner of the box, in pixels
        const int px = (u(g) < 0.5 ? rc.x0 : rc.x1) + int(std::lround((u(g) - 0.5) * 1.5 * alto));
        const int py = (u(g) < 0.5 ? rc.y0 : rc.y1) + int(std::lround((u(g) - 0.5) * 1.5 * alto));
        const int32_t just = 1 + int32_t(u(g) * 15) % 15;
        double prop = 0;
        vfont_longitud_texto(t, 1.0, 0, 0, &prop);
        const double longitud = prop * alto * (i % 11 == 0 ? 1.7 : 1.0);

        Dibujo pixel_a_pixel{rc, {}, 0, false};
        gen_funciones_t f = funciones();
        f.pixel = [](void *d, int16_t x, int16_t y) {
            auto *b = static_cast<Dibujo *>(d);
            if (b->r.dentro(x, y)) b->pixeles.insert({x, y});
        };
        f.caja_visible = [](void *d, int x0, int y0, int x1, int y1) -> BOOL {
            const Recorte &r = static_cast<Dibujo *>(d)->r;
            return x0 <= r.x1 && x1 >= r.x0 && y0 <= r.y1 && y1 >= r.y0;
        };
        f.linea = [](void *, double, double, double, double) {};
        gen_DibujaTexto(0, t, px, 1000 - py, alto, std::sin(a), std::cos(a), std::sin(a), std::cos(a), just, longitud,
                        1, 1.0, 1.0, VENTANA, 1, &f, &pixel_a_pixel);

        Dibujo de_una_vez{rc, {}, 0, false};
        f.pixel = [](void *d, int16_t, int16_t) { static_cast<Dibujo *>(d)->fuera = true; };
        f.recorte = [](void *d, int *x0, int *y0, int *x1, int *y1) {
            const Recorte &r = static_cast<Dibujo *>(d)->r;
            *x0 = r.x0;
            *y0 = r.y0;
            *x1 = r.x1;
            *y1 = r.y1;
        };
        f.pixeles = [](void *d, int x0, int y0, int ancho, int alto, const uint8_t *m, int paso) {
            auto *b = static_cast<Dibujo *>(d);
            b->puestos++;
            if (!b->r.dentro(x0, y0) || !b->r.dentro(x0 + ancho - 1, y0 + alto - 1)) b->fuera = true;
            for (int j = 0; j < alto; j++)
                for (int i = 0; i < ancho; i++)
                    if (m[size_t(j) * size_t(paso) + size_t(i)]) b->pixeles.insert({x0 + i, y0 + j});
        };
        gen_DibujaTexto(0, t, px, 1000 - py, alto, std::sin(a), std::cos(a), std::sin(a), std::cos(a), just, longitud,
                        1, 1.0, 1.0, VENTANA, 1, &f, &de_una_vez);

        const std::string caso = std::string(t) + " alto " + std::to_string(alto) + " angulo " + std::to_string(a) +
                                 " en " + std::to_string(px) + "," + std::to_string(py) + " recorte " +
                                 std::to_string(i % 4);
        EXPECT_FALSE(de_una_vez.fuera) << caso;
        EXPECT_LE(de_una_vez.puestos, 1) << caso;
        EXPECT_EQ(de_una_vez.pixeles, pixel_a_pixel.pixeles) << caso;
        if (!pixel_a_pixel.pixeles.empty()) con_pixeles++;
    }
    EXPECT_GT(con_pixeles, 100);   // most of the table draws inside its boxes
}

TEST_F(TextosMapaBits, LasDiezFuentesDeLaInstalacion)
{
    const int alturas[10] = {8, 11, 13, 16, 19, 23, 31, 39, 48, 57};
    for (int h : alturas) {
        Lienzo l;
        auto cajas = prueba_informes([&] { texto(&l, "H", h); });
        EXPECT_TRUE(cajas.empty()) << h;
        // The glyph rows fill the text's height: the top of the H is on the first.
        int y0 = 1 << 30, y1 = -1;
        for (auto &p : l.pixeles) {
            y0 = std::min(y0, p.second);
            y1 = std::max(y1, p.second);
        }
        EXPECT_EQ(y0, 500) << h;
        EXPECT_LT(y1, 500 + h) << h;
        EXPECT_GE(y1, 500 + h * 3 / 4) << h;
    }
}

TEST_F(TextosMapaBits, CajasParaTextosBajosYDemasiadoAltos)
{
    // 7 rows: a filled box of 7 rows and the text's length.
    {
        Lienzo l;
        texto(&l, "AB", 7);
        double prop = 0;
        vfont_longitud_texto("AB", 1.0, 0, 0, &prop);
        int columnas = std::max(7, int(std::ceil(prop * 7)));
        Pixeles esperado;
        for (int j = 0; j < columnas; j++)
            for (int r = 0; r < 7; r++) esperado.insert({100 + j, 500 + r});
        EXPECT_EQ(l.pixeles, esperado);
        EXPECT_EQ(l.num_pixeles, int(esperado.size()));
    }
    // Under a pixel high: the bottom edge only.
    {
        Lienzo l;
        texto(&l, "AB", 0.5);
        EXPECT_EQ(l.num_pixeles, 0);
        EXPECT_EQ(l.lineas, 1);
    }
    // Far taller than any screen: the outline of its box, no pixel.
    {
        Lienzo l;
        texto(&l, "AB", 1e6);
        EXPECT_EQ(l.num_pixeles, 0);
        EXPECT_EQ(l.lineas, 4);
    }
}

// The observer of tests: each text drawn, whether it went down as its
// box, its rows; a text culled as not visible is not reported.
struct Observado {
    std::string texto;
    BOOL caja;
    int32_t filas;
};
std::vector<Observado> s_observados;

TEST_F(TextosMapaBits, ElObservadorDiceSiElTextoFueSuCaja)
{
    s_observados.clear();
    gen_PonObservador([](const char *t, BOOL caja, int32_t filas, int16_t, int16_t) {
        s_observados.push_back({t, caja, filas});
    });
    Lienzo l;
    texto(&l, "AB", 7);    // below the smallest bitmap: its box
    texto(&l, "CD", 16);   // a bitmap of 16 rows
    ASSERT_EQ(s_observados.size(), 2u);
    EXPECT_EQ(s_observados[0].texto, "AB");
    EXPECT_TRUE(s_observados[0].caja);
    EXPECT_EQ(s_observados[0].filas, 7);
    EXPECT_EQ(s_observados[1].texto, "CD");
    EXPECT_FALSE(s_observados[1].caja);
    EXPECT_EQ(s_observados[1].filas, 16);
    double prop = 0;
    vfont_longitud_texto("EF", 1.0, 0, 0, &prop);
    gen_funciones_t f = funciones();
    f.visible = [](void *, const double *, const int32_t *) -> BOOL { return FALSO; };
    gen_DibujaTexto(0, "EF", 100, 500, 16, 0, 1, 0, 1, 7, prop * 16, 1, 1.0, 1.0, VENTANA, 1, &f, &l);
    EXPECT_EQ(s_observados.size(), 2u) << "culled";
    gen_PonObservador(NULL);
    texto(&l, "GH", 16);
    EXPECT_EQ(s_observados.size(), 2u);
}

TEST(CacheGlifos, ReemplazaElMenosUsadoYRenumeraLosSellos)
{
    array_t *cache = bmpg_Crea();
    auto guarda = [&](int c) {
        auto *g = static_cast<bitmapgenus_t *>(mem_calloc(1, sizeof(bitmapgenus_t)));
        g->bitmap = bmp_Crea(4, 4);
        g->alto = 23;
        g->caracter = uint8_t(c);
        bmpg_Guarda(cache, g);
    };
    auto esta = [&](int c) {
        bitmapgenus_t *g = NULL;
        return bmpg_Busca(cache, 23, uint8_t(c), &g) == CIERTO && g != NULL && g->caracter == c;
    };
    for (int c = 0; c < 32; c++) guarda(c);
    EXPECT_TRUE(esta(0));   // refreshed: 1 is now the least recently used
    guarda(100);
    EXPECT_TRUE(esta(100));
    EXPECT_FALSE(esta(1));
    EXPECT_TRUE(esta(0));
    bitmapgenus_t *g = NULL;
    EXPECT_FALSE(bmpg_Busca(cache, 24, 0, &g));   // another height is another glyph
    EXPECT_EQ(g, nullptr);

    // The counter about to wrap: stamps are renumbered in their order.
    bmpg_PonContador(UINT32_MAX - 2);
    EXPECT_TRUE(esta(5));
    EXPECT_TRUE(esta(6));
    EXPECT_LT(bmpg_Contador(), 100u);
    guarda(101);   // replaces the least recently used: 2
    EXPECT_FALSE(esta(2));
    EXPECT_TRUE(esta(5));
    EXPECT_TRUE(esta(6));
    EXPECT_TRUE(esta(3));
    bmpg_Libera(cache);
}

TEST_F(TextosMapaBits, FuentesDanyadasDibujanCajasConUnInforme)
{
    const std::string buena = fuente(29);
    auto pon16 = [](std::string b, size_t o, int v) {
        b[o] = char(v & 0xFF);
        b[o + 1] = char((v >> 8) & 0xFF);
        return b;
    };
    auto pon32 = [&](std::string b, size_t o, uint32_t v) { return pon16(pon16(b, o, int(v & 0xFFFF)), o + 2, int(v >> 16)); };
    uint32_t tabla = u32(buena, 72);
    struct { const char *que; std::string bytes; } casos[] = {
        {"primer codigo sobre el ultimo", pon16(pon16(buena, 36, 200), 38, 100)},
        {"tabla de columnas tras el final", pon32(buena, 72, uint32_t(buena.size()) - 10)},
        {"mapa tras el final", pon32(buena, 76, 0x7FFFFF00u)},
        {"anchura sobre la de fila", pon16(buena, 50, 1)},
        {"columna decreciente", pon16(buena, tabla + 2 * ('H' - 32), 0xFFFF)},
        {"cabecera corta", buena.substr(0, 60)},
        {"mapa cortado", buena.substr(0, buena.size() - 50)},
        {"sin fichero", ""},
    };
    double prop = 0;
    vfont_longitud_texto("HA", 1.0, 0, 0, &prop);
    const int columnas = std::max(30, int(std::ceil(prop * 30)));
    for (auto &c : casos) {
        gen_Termina();
        if (c.bytes.empty()) std::filesystem::remove(unidad.en("usr/VELK/PLANOS/hlv29.gft"));
        else UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/hlv29.gft"), c.bytes);
        Lienzo l;
        auto cajas = prueba_informes([&] {
            texto(&l, "HA", 30);
            texto(&l, "HA", 29.5);   // same size again: no second report
        });
        ASSERT_EQ(cajas.size(), 1u) << c.que;
        EXPECT_NE(cajas[0].find("hlv29.gft"), std::string::npos) << c.que;
        EXPECT_EQ(int(l.pixeles.size()), 30 * columnas) << c.que;
    }
}

// Two sizes whose files have the same strip height share their cached
// glyphs (the cache knows a glyph by that height and its code), though the
// larger size skips more rows: a narrow glyph read for the one with fewer
// skipped rows has more rows than the other's walk along a text of that
// glyph has steps.  Drawing it there stays within the walk.
TEST_F(TextosMapaBits, GlifoConMasFilasQuePasosTieneLaTabla)
{
    // hlv48 (48 rows) as the file of size 6 (31 pixels, 6 skipped) too
    std::filesystem::copy_file(unidad.en("usr/VELK/PLANOS/hlv48.gft"), unidad.en("usr/VELK/PLANOS/hlv37.gft"),
                               std::filesystem::copy_options::overwrite_existing);
    gen_Termina();
    for (double seno : {0.0, 0.5}) {
        const double coseno = std::sqrt(1 - seno * seno);
        for (const char *t : {".", "l", "1"}) {
            Lienzo de6, de7;
            auto cajas = prueba_informes([&] {
                texto(&de6, t, 31.5 / coseno, seno, coseno);   // 42 rows cached
                texto(&de7, t, 39.5 / coseno, seno, coseno);   // 39 rows and as many steps
            });
            EXPECT_TRUE(cajas.empty()) << t;
            EXPECT_FALSE(de6.pixeles.empty()) << t;
            EXPECT_FALSE(de7.pixeles.empty()) << t;
        }
        gen_Termina();
    }
}

// A visibility test that culls texts and glyphs never loses a pixel that
// shows: texts of every size, enlarged ones too, at any angle about the
// edges of a window draw inside it what they draw with no culling.
TEST_F(TextosMapaBits, LosTextosYGlifosDescartadosNoPierdenPixeles)
{
    struct Ventana {
        double x0, y0, x1, y1;   // world units: pixel columns x0..x1, rows 1000 - y1 .. 1000 - y0
        Pixeles pixeles;
        bool dentro(int x, int y) const { return x >= x0 && x <= x1 && 1000 - y >= y0 && 1000 - y <= y1; }
    };
    std::mt19937 g(34);
    std::uniform_real_distribution<double> u(0, 1);
    const char *textos[] = {"Wq&g", "PILAR", "j_", "VIGA 30x60"};
    int con_pixeles = 0;
    for (int i = 0; i < 160; i++) {
        Ventana v{300, 300, 700, 600, {}};
        const double alto = i % 4 == 0 ? 60 + 700 * u(g) : 8 + 150 * u(g) * u(g);
        const double a = i % 5 == 0 ? 1.5707963267948966 * double(i % 4) : 6.283185307179586 * u(g);
        const double fuera = (u(g) - 0.4) * 1.5 * alto;
        double x = v.x0 + (v.x1 - v.x0) * u(g), y = v.y0 + (v.y1 - v.y0) * u(g);
        if (i % 4 == 0) x = v.x0 - fuera;
        if (i % 4 == 1) x = v.x1 + fuera;
        if (i % 4 == 2) y = v.y0 - fuera;
        if (i % 4 == 3) y = v.y1 + fuera;
        const char *t = textos[i % 4];
        const int32_t just = 1 + i % 15;
        double prop = 0;
        vfont_longitud_texto(t, 1.0, 0, 0, &prop);
        gen_funciones_t f = funciones();
        f.pixel = [](void *d, int16_t px, int16_t py) {
            auto *w = static_cast<Ventana *>(d);
            if (w->dentro(px, py)) w->pixeles.insert({px, py});
        };
        f.linea = [](void *, double, double, double, double) {};
        Ventana todo = v;
        gen_DibujaTexto(0, t, x, y, alto, std::sin(a), std::cos(a), std::sin(a), std::cos(a), just, prop * alto, 1, 1.0,
                        1.0, VENTANA, 1, &f, &todo);
        f.visible = [](void *d, const double *e, const int32_t *) -> BOOL {
            const auto *w = static_cast<const Ventana *>(d);
            double l = e[0], r = e[0], b = e[1], t = e[1];
            for (int k = 1; k < 4; k++) {
                l = std::min(l, e[2 * k]);
                r = std::max(r, e[2 * k]);
                b = std::min(b, e[2 * k + 1]);
                t = std::max(t, e[2 * k + 1]);
            }
            return w->x0 <= r && w->x1 >= l && w->y0 <= t && w->y1 >= b;
        };
        Ventana cortado = v;
        gen_DibujaTexto(0, t, x, y, alto, std::sin(a), std::cos(a), std::sin(a), std::cos(a), just, prop * alto, 1,
                        1.0, 1.0, VENTANA, 1, &f, &cortado);
        EXPECT_EQ(cortado.pixeles, todo.pixeles) << t << " alto " << alto << " angulo " << a << " en " << x << "," << y;
        if (!todo.pixeles.empty()) con_pixeles++;
    }
    EXPECT_GT(con_pixeles, 60);
}

}  // namespace
