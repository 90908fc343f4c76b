// The punching contours' small operations: cyclic navigation, the stretch
// tests, point and stretch deletion with wrapping, the spike unwinding, the
// point filter (aligned points, a kind change that keeps its point, a
// collinear triangle removed, a long spike), the listings and the drawing
// of a set with its layer table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "lpcalc.h"
#include "lpcont.h"
#include "prueba_informes.h"
#include "velkmath.h"

namespace {

struct P {
    double x, y;
    char t;
};

// Appends a closed contour of the points to the set; its index.
int anyade(lp_contornos_t *s, const std::vector<P> &pts)
{
    const int k = lp_nuevo_contorno(s);
    for (const P &p : pts) {
        lp_punto_t q = {};
        q.x = p.x, q.y = p.y, q.tipolado = p.t;
        lp_anyade_punto(&q, &s->contorno[k]);
    }
    lp_calcula_limites(&s->contorno[k]);
    return k;
}

// The same, answered as a pointer taken after the set has grown.
lp_contorno_t *nuevo(lp_contornos_t *s, const std::vector<P> &pts)
{
    const int k = anyade(s, pts);
    return &s->contorno[k];
}

std::string xs(const lp_contorno_t &c)
{
    std::string r;
    for (int i = 0; i < c.numPuntos; i++) r += std::to_string((int)c.punto[i].x) + (i + 1 < c.numPuntos ? "," : "");
    return r;
}

std::string lee(const std::filesystem::path &p)
{
    FILE *f = fopen(p.c_str(), "rb");
    std::string s;
    if (f == NULL) return s;
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    fclose(f);
    return s;
}

class Contornos : public PruebaRegistro {
protected:
    lp_contornos_t *s = nullptr;
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        s = lp_crea_contornos(0.2);
    }
    void TearDown() override
    {
        lp_libera_contornos(s);
        PruebaRegistro::TearDown();
    }
    // A contour of n points on the x axis at 0, 1, 2 ... (a line, for index work).
    lp_contorno_t *fila(int n)
    {
        std::vector<P> v;
        for (int i = 0; i < n; i++) v.push_back({(double)i, (double)(i % 2), 'P'});
        return nuevo(s, v);
    }
};

TEST_F(Contornos, NavegacionCiclicaYTramos)
{
    lp_contorno_t *c = fila(5);
    EXPECT_EQ(lp_anterior(0, c), 4);
    EXPECT_EQ(lp_siguiente(4, c), 0);
    EXPECT_EQ(lp_siguiente(2, c), 3);
    struct {
        int nudo, org, ext, r;
    } entre[] = {{0, 5, 2, 1}, {6, 5, 2, 1}, {2, 5, 2, 0}, {5, 5, 2, 0}, {3, 1, 4, 1}, {1, 1, 4, 0}, {5, 1, 4, 0}};
    for (auto &k : entre) EXPECT_EQ(lp_esta_entre(k.nudo, k.org, k.ext), k.r) << k.nudo << " " << k.org << " " << k.ext;
    // An index outside the contour is reported and answers without reading.
    ignora_informes(1);
    EXPECT_EQ(lp_siguiente(5, c), 0);
    EXPECT_EQ(informes("i >= 0 && i < contorno->numPuntos"), 1);
}

TEST_F(Contornos, TiposDeLado)
{
    lp_contorno_t *c = nuevo(s, {{0, 0, 'P'}, {1, 0, 'H'}, {1, 1, 'P'}, {0, 1, 'P'}});
    EXPECT_EQ(lp_cambia_tipo(c, 1), 1);
    EXPECT_EQ(lp_cambia_tipo(c, 3), 0);
    EXPECT_EQ(lp_toca_lado_P(c, 2), 1);   // H ends at 2, P starts
    EXPECT_EQ(lp_entre_lados_P(c, 2), 0);
    EXPECT_EQ(lp_entre_lados_P(c, 3), 1);
    EXPECT_EQ(lp_entre_lados_P(c, 0), 1);   // the side ending at 0 is side 3
    EXPECT_EQ(lp_tiene_lados_P(c), 1);
    lp_contorno_t *h = nuevo(s, {{5, 5, 'H'}, {5, 6, 'H'}, {6, 6, 'H'}});
    EXPECT_EQ(lp_tiene_lados_P(h), 0);
    EXPECT_EQ(lp_sin_lados_P(s), 0);
    lp_borra_contorno(0, s);
    EXPECT_EQ(lp_sin_lados_P(s), 1);
    // A tag other than P and H is reported; the predicate answers 0.
    s->contorno[0].punto[1].tipolado = 'E';
    ignora_informes(2);
    EXPECT_EQ(lp_toca_lado_P(&s->contorno[0], 1), 0);
    EXPECT_EQ(informes("contorno->punto[i].tipolado == 'H'"), 1);
}

TEST_F(Contornos, BorradoConVuelta)
{
    lp_contorno_t *c = fila(7);
    lp_borra_tramo(c, 5, 1);   // 5, 6, 0 and 1
    EXPECT_EQ(xs(*c), "2,3,4");
    c = fila(7);
    lp_borra_tramo(c, 2, 4);
    EXPECT_EQ(xs(*c), "0,1,5,6");
    c = fila(7);
    lp_borra_entre(c, 5, 2);   // 6, 0, 1
    EXPECT_EQ(xs(*c), "2,3,4,5");
    c = fila(7);
    lp_borra_entre(c, 1, 4);
    EXPECT_EQ(xs(*c), "0,1,4,5,6");
    // A stretch inserted with wrapping: points 3, 4, 0 of the row left as
    // 0,1,4,5,6 above, at index 1.
    lp_contorno_t *d = fila(3);
    const lp_contorno_t *src = &s->contorno[s->numContornos - 2];
    lp_inserta_tramo(d, src, 1, 3, 0);
    EXPECT_EQ(xs(*d), "0,5,6,0,1,2");
    lp_contorno_t *e = fila(2);
    lp_inserta_contorno(e, &s->contorno[s->numContornos - 3], 2, 1);   // all of it, from its point 1
    EXPECT_EQ(xs(*e), "0,1,1,4,5,6,0");
}

TEST_F(Contornos, PicoDeshechoHastaSuRaiz)
{
    // 0 -> 1 -> 2 (tip) -> 1' -> 0' -> 3: a zero-width spike of two sides.
    lp_contorno_t *c = nuevo(s, {{0, 0, 'P'}, {10, 0, 'P'}, {12, 0, 'P'}, {10, 0, 'P'}, {0, 0, 'P'},
                                               {0, -5, 'P'}});
    // Removing the tip: its neighbours (10,0) coincide, so the one before
    // goes too; the neighbours of that one, (0,0) and (10,0), do not.
    const int n = lp_borra_punto_y_pico(2, c);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(xs(*c), "0,10,0,0");
    EXPECT_EQ(c->punto[3].y, -5);
    // A spike of one tip between coinciding neighbours, at index 0 (the
    // previous index wraps to the end).
    lp_contorno_t *d = nuevo(s, {{5, 5, 'P'}, {1, 1, 'P'}, {1, 0, 'P'}, {0, 0, 'P'}, {1, 1, 'P'}});
    EXPECT_EQ(lp_borra_punto_y_pico(0, d), 2);
    EXPECT_EQ(xs(*d), "1,1,0");   // (1,1) (1,0) (0,0)
}

TEST_F(Contornos, FiltroDePuntos)
{
    struct Caso {
        const char *que;
        std::vector<P> pts;
        int degenerado;
        int quedan;
    } casos[] = {
        {"punto medio de un lado de un tipo", {{0, 0, 'P'}, {1, 0, 'P'}, {2, 0, 'P'}, {2, 2, 'P'}, {0, 2, 'P'}}, 0, 4},
        {"punto medio entre P y H", {{0, 0, 'P'}, {1, 0, 'H'}, {2, 0, 'P'}, {2, 2, 'P'}, {0, 2, 'P'}}, 0, 5},
        {"triangulo alineado", {{0, 0, 'P'}, {1, 0, 'P'}, {2, 0, 'P'}}, 1, 3},
        {"lado nulo", {{0, 0, 'P'}, {2, 0, 'P'}, {2, 0, 'H'}, {2, 2, 'P'}, {0, 2, 'P'}}, 0, 4},
        // A spike 5 m long whose ends meet within 0.001.
        {"pico largo", {{0, 0, 'P'}, {2, 0, 'P'}, {7, 0.0002, 'P'}, {2, 0.0004, 'P'}, {2, 2, 'P'}, {0, 2, 'P'}}, 0, 4},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        lp_contorno_t *c = nuevo(s, k.pts);
        short cambiado = 0;
        EXPECT_EQ(filtra_un_contorno(c, &cambiado), k.degenerado);
        EXPECT_EQ(c->numPuntos, k.quedan);
        EXPECT_EQ(cambiado, (short)(k.quedan != (int)k.pts.size() || k.degenerado));
    }
    // The set's filter removes the collinear triangle and keeps the others.
    const int antes = s->numContornos;
    EXPECT_EQ(lp_filtra_puntos(s), 1);
    EXPECT_EQ(s->numContornos, antes - 1);
    EXPECT_EQ(lp_filtra_puntos(s), 0);
}

TEST_F(Contornos, FiltroQueDejariaDosPuntosQuitaElContornoYLoDice)
{
    // Four points, two of them aligned twice over: the sweep takes one and
    // then finds the rest a flat triangle.
    anyade(s, {{0, 0, 'P'}, {1, 0, 'P'}, {2, 0, 'P'}, {3, 0, 'P'}});
    anyade(s, {{0, 0, 'P'}, {1, 0, 'P'}, {1, 1, 'P'}});
    FILE *informe = tmpfile();
    s_InfoPunz = informe;
    EXPECT_EQ(lp_filtra_puntos(s), 1);
    s_InfoPunz = NULL;
    ASSERT_EQ(s->numContornos, 1);
    EXPECT_EQ(s->contorno[0].numPuntos, 3);
    rewind(informe);
    char linea[128] = "";
    ASSERT_NE(fgets(linea, sizeof linea, informe), nullptr);
    EXPECT_STREQ(linea, "Contorno 0 degenerado: se elimina\n");
    fclose(informe);
}

TEST_F(Contornos, SegmentoCortaContorno)
{
    lp_contorno_t *c = nuevo(s, {{0, 0, 'P'}, {4, 0, 'P'}, {4, 4, 'P'}, {0, 4, 'P'}});
    segmento_t sg = {};
    // From point 0 to (4, 2): ends on side 1.
    sg.x1 = 0, sg.y1 = 0, sg.x2 = 5, sg.y2 = 2;
    EXPECT_EQ(lp_segmento_corta_contorno(c, &sg, 0), 1);   // side 1 is not one of point 0's
    sg.x2 = 2, sg.y2 = 2;
    EXPECT_EQ(lp_segmento_corta_contorno(c, &sg, 0), 0);   // inside, ends on no side
    // Across side 3, the side that ends at point 0: left out by the first
    // test, tested by the second.
    sg.x1 = -1, sg.y1 = 2, sg.x2 = 1, sg.y2 = 2;
    EXPECT_EQ(lp_segmento_corta_contorno(c, &sg, 0), 0);
    EXPECT_EQ(lp_segmento_corta_contorno_salvo_lado(c, &sg, 0), 1);
    // Through a vertex of side 2 inside the segment: a cut.
    sg.x1 = 0, sg.y1 = 0, sg.x2 = 0, sg.y2 = 5;
    EXPECT_EQ(lp_segmento_corta_contorno(c, &sg, 0), 1);
}

TEST_F(Contornos, ListadoYDibujo)
{
    anyade(s, {{0, 0, 'P'}, {1, 0, 'H'}, {1, 1.5, 'P'}});
    FILE *f = tmpfile();
    lp_lista_contornos(s, f, "Despues de une_huecos");
    rewind(f);
    std::string t(4096, '\0');
    t.resize(fread(&t[0], 1, t.size(), f));
    fclose(f);
    EXPECT_EQ(t, "\n>>> Despues de une_huecos (1 contornos)\n\n"
                 "Contorno 0  P (3)\n"
                 "\t 0.- P (0, 0) \t0\n\t 1.- H (1, 0) \t0\n\t 2.- P (1, 1.5) \t0\n");

    lp_dxf_contornos("\\OBRAS\\CASA.OBR", s, 301, 0);
    const std::string d = lee(unidad.en("cad/debug/CASA/LPUN0301.DXF"));
    EXPECT_EQ(d.rfind("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n2\n"
                      "  0\nLAYER\n  2\nHUE0000\n 70\n0\n 62\n1\n"
                      "  0\nLAYER\n  2\nAPO0000\n 70\n0\n 62\n13\n",
                      0),
              0u);
    EXPECT_NE(d.find("  0\nLINE\n  8\nHUE0000\n"), std::string::npos);   // the hole side 1-2
    EXPECT_NE(d.find("  0\nCIRCLE\n  8\nAPO0000\n 10\n1.000000\n 20\n1.500000\n 40\n0.010000\n"), std::string::npos);
    // Three lines (closed) and three circles.
    size_t lineas = 0, circulos = 0;
    for (size_t p = 0; (p = d.find("LINE\n  8", p)) != std::string::npos; p++) lineas++;
    for (size_t p = 0; (p = d.find("CIRCLE\n", p)) != std::string::npos; p++) circulos++;
    EXPECT_EQ(lineas, 3u);
    EXPECT_EQ(circulos, 3u);

    // The kept listing appends each set to one file; a numbered one stands alone.
    lp_lista_contornos_fichero("\\OBRAS\\CASA.OBR", s, 0);
    lp_lista_contornos_fichero("\\OBRAS\\CASA.OBR", s, 0);
    lp_cierra_listado();
    const std::string l = lee(unidad.en("cad/debug/CASA/LPUN0000.TXT"));
    EXPECT_EQ(l.find("Contorno 0"), l.rfind("Contorno 0") - l.size() / 2);
    lp_lista_contornos_fichero("\\OBRAS\\CASA.OBR", s, 7);
    EXPECT_EQ(lee(unidad.en("cad/debug/CASA/LPUN0007.TXT")).size(), l.size() / 2);
}

TEST_F(Contornos, AbreContornos)
{
    struct Caso {
        const char *que;
        std::vector<P> pts;
        std::vector<std::string> piezas;   // x of the points of each contour after
    } casos[] = {
        {"todo P queda cerrado", {{0, 0, 'P'}, {1, 0, 'P'}, {2, 0, 'P'}, {3, 0, 'P'}}, {"C0,1,2,3"}},
        {"H en medio: una pieza por el final", {{0, 0, 'P'}, {1, 0, 'P'}, {2, 0, 'H'}, {3, 0, 'H'}, {4, 0, 'P'}, {5, 0, 'P'}},
         {"A4,5,0,1,2"}},
        {"dos tramos de H: dos piezas", {{0, 0, 'H'}, {1, 0, 'P'}, {2, 0, 'P'}, {3, 0, 'H'}, {4, 0, 'P'}, {5, 0, 'P'}},
         {"A4,5,0", "A1,2,3"}},
        {"empieza con H", {{0, 0, 'H'}, {1, 0, 'P'}, {2, 0, 'P'}, {3, 0, 'P'}}, {"A1,2,3,0"}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        lp_contornos_t *t = lp_crea_contornos(0.2);
        anyade(t, k.pts);
        lp_abre_contornos(t);
        std::vector<std::string> r;
        for (int i = 0; i < t->numContornos; i++) r.push_back(t->contorno[i].abierto_o_cerrado + xs(t->contorno[i]));
        EXPECT_EQ(r, k.piezas);
        lp_libera_contornos(t);
    }
}

}   // namespace
