// Tests of the texts of a screen channel as a whole: a table of texts of
// every size, angle and justification drawn over the whole view and over a
// view zoomed ten times keeps its pixels (the golden hashes below are those
// the screen output gave before texts outside the view were skipped early,
// drawn then with a window that culled nothing: what a cull loses shows);
// and culling never loses a pixel: texts about the window's edges draw
// inside the zone what they draw with no window to cull against.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "punto.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "pantplan_prueba.h"

namespace {

struct Texto {
    double x, y, alto, c, s;
    BYTE just;
    const char *t;
};

// A uniform number in [0, 1) from the raw generator, the same on every library.
double u01(std::mt19937 &g) { return double(g()) / 4294967296.0; }

std::vector<Texto> tabla(double ancho, double alto, int n)
{
    const char *palabras[] = {"PILAR", "VIGA 30x60", "FORJADO", "P-12", "Muro", "Zapata", "0.45", "Wq&g", "."};
    std::mt19937 g(2026);
    std::vector<Texto> v;
    for (int i = 0; i < n; i++) {
        double x = -0.1 * ancho + 1.2 * ancho * u01(g), y = -0.1 * alto + 1.2 * alto * u01(g);
        double h = 2 + 250 * u01(g) * u01(g) * u01(g);
        double a = 6.283185307179586 * u01(g);
        if (i % 9 == 0) a = 1.5707963267948966 * double(i % 4);
        v.push_back({x, y, h, std::cos(a), std::sin(a), BYTE(1 + i % 15), palabras[i % 9]});
    }
    return v;
}

class TextosPantalla : public PruebaPantalla {
protected:
    // The window's pixels, row by row.
    std::vector<uint32_t> imagen()
    {
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        std::vector<uint32_t> v;
        for (int y = 0; y < d_YSIZE(); y++)
            for (int x = 0; x < d_XSIZE(); x++) v.push_back(plat_dc_lee_pixel(bucle_GetHDC(), x, y));
        return v;
    }
    // FNV-1a of every pixel of the window, row by row.
    uint64_t huella()
    {
        uint64_t h = 14695981039346656037ull;
        for (uint32_t p : imagen())
            for (int k = 0; k < 4; k++) {
                h ^= (p >> (8 * k)) & 0xFF;
                h *= 1099511628211ull;
            }
        return h;
    }
    void dibuja(vplan_salida_t *s, const std::vector<Texto> &v)
    {
        for (size_t i = 0; i < v.size(); i++) {
            vplan_pon_color(s, BYTE(1 + i % 15));
            vplan_texto(s, v[i].t, v[i].x, v[i].y, v[i].just, v[i].alto, v[i].alto, v[i].c, v[i].s, 0);
        }
    }
};

TEST_F(TextosPantalla, LaVistaEnteraYLaAmpliadaConservanSusPixeles)
{
    fuentes();
    vplan_salida_t *s = vplpanta_abre(1);
    punto_t o;
    double ancho = 0, alto = 0;
    esc_DatosPantalla(&o, &ancho, &alto, nullptr);
    const std::vector<Texto> v = tabla(ancho, alto, 900);
    const punto_t o_todo = o, e_todo = {o.x + ancho, o.y + alto};
    const punto_t o_zoom = {o.x + 0.45 * ancho, o.y + 0.45 * alto}, e_zoom = {o.x + 0.55 * ancho, o.y + 0.55 * alto};
    struct { const char *vista; punto_t o, e; uint64_t esperada; } vistas[] = {
        {"entera", o_todo, e_todo, 0x3414cc3a50723439ull},
        {"ampliada", o_zoom, e_zoom, 0x5e5399ce5445ad8cull},
    };
    for (auto &c : vistas) {
        blanco();
        esc_CambiaVentanaPantalla(&c.o, &c.e);
        vplpanta_cambia_ventana_pant(s, 1);
        dibuja(s, v);
        const uint64_t h = huella();
        EXPECT_EQ(h, c.esperada) << c.vista << ": 0x" << std::hex << h;
    }
    vplan_cierra_salida(s);
}

// Texts whose boxes lie about the window's edges, a few pixels in or out,
// at every angle and justification: with the window of the view and with a
// window that culls nothing, the zone shows the same pixels.
TEST_F(TextosPantalla, LosTextosDescartadosNoPierdenPixeles)
{
    fuentes();
    vplan_salida_t *s = vplpanta_abre(1);
    datosVplPantalla_t *d = vplpanta_datos(s);
    ASSERT_NE(d, nullptr);
    const double xmin = d->xmin, ymin = d->ymin, xmax = d->xmax, ymax = d->ymax;
    const char *palabras[] = {"Wq&g", "PILAR", "j", "_", "VIGA 30x60"};
    std::mt19937 g(35);
    std::vector<Texto> v;
    for (int i = 0; i < 400; i++) {
        const double h = 4 + 120 * u01(g) * u01(g);
        const double a = i % 5 == 0 ? 1.5707963267948966 * double(i % 4) : 6.283185307179586 * u01(g);
        const double c = std::cos(a), sn = std::sin(a);
        // a point about one of the four edges, up to a text's size out
        const int lado = i % 4;
        const double fuera = (u01(g) - 0.3) * 1.2 * h;
        double x = xmin + (xmax - xmin) * u01(g), y = ymin + (ymax - ymin) * u01(g);
        if (lado == 0) x = xmin - fuera;
        if (lado == 1) x = xmax + fuera;
        if (lado == 2) y = ymin - fuera;
        if (lado == 3) y = ymax + fuera;
        v.push_back({x, y, h, c, sn, BYTE(1 + (i / 4) % 15), palabras[i % 5]});
    }
    blanco();
    dibuja(s, v);
    const std::vector<uint32_t> con_ventana = imagen();
    blanco();
    d->xmin = xmin - 1e5;
    d->ymin = ymin - 1e5;
    d->xmax = xmax + 1e5;
    d->ymax = ymax + 1e5;
    dibuja(s, v);
    const std::vector<uint32_t> sin_ventana = imagen();
    ASSERT_EQ(sin_ventana.size(), con_ventana.size());
    int distintos = 0;
    for (size_t i = 0; i < sin_ventana.size(); i++)
        if (sin_ventana[i] != con_ventana[i]) {
            if (distintos < 10) ADD_FAILURE() << "pixel " << i % size_t(d_XSIZE()) << "," << i / size_t(d_XSIZE());
            distintos++;
        }
    EXPECT_EQ(distintos, 0);
    vplan_cierra_salida(s);
}

}  // namespace
