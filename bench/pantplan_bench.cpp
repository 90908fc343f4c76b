// The screen output on a 1024 x 768 drawing zone: 100,000 lines, 10,000
// circles and 5,000 texts of heights 8 to 300 pixels at any angle drawn
// through a screen channel; then the same drawing with the view zoomed so
// that a hundredth of it is visible (culling), 5,000 labels of the usual
// heights (8 to 40 pixels, any angle), and a text repeated a thousand
// times (the glyph cache).  Three runs, each printed, then the best of
// them beside the aims: a label of the usual heights at most 10 us, the
// zoomed drawing at most a tenth of the whole.  The processor time of each
// drawing is printed beside its wall time, as it varies less on a busy
// machine.
//
// The pixels of the first run's whole and zoomed drawings are compared
// with those the screen output gave before texts outside the view were
// skipped early (FNV-1a of the window, drawn then with a window that culls
// nothing, so that what a cull loses shows here too).
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "atrib.h"
#include "plat_dibujo.h"
#include "banco_dialogo.h"
#include "escalas.h"
#include "genusfon.h"
#include "punto.h"
#include "vfont.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }
double ms_cpu(std::clock_t a, std::clock_t b) { return 1000.0 * double(b - a) / CLOCKS_PER_SEC; }


struct Linea { double x1, y1, x2, y2; BYTE color; };
struct Circulo { double x, y, r; };
struct Texto { double x, y, alto, c, s; std::string t; };

struct Dibujo {
    std::vector<Linea> lineas;
    std::vector<Circulo> circulos;
    std::vector<Texto> textos;
};

// World metres equal pixels at the start: the zone is about 1024 x 768.
Dibujo dibujo(double ancho, double alto)
{
    std::mt19937 g(12345);
    std::uniform_real_distribution<double> ux(0, ancho), uy(0, alto), u01(0, 1);
    Dibujo d;
    for (int i = 0; i < 100000; i++) {
        double x = ux(g), y = uy(g), l = 5 + 60 * u01(g), a = 6.2831853 * u01(g);
        d.lineas.push_back({x, y, x + l * std::cos(a), y + l * std::sin(a), BYTE(1 + i % 15)});
    }
    for (int i = 0; i < 10000; i++) d.circulos.push_back({ux(g), uy(g), 2 + 40 * u01(g)});
    const char *palabras[] = {"PILAR", "VIGA 30x60", "FORJADO", "P-12", "Muro", "Zapata", "0.45"};
    for (int i = 0; i < 5000; i++) {
        double a = 6.2831853 * u01(g);
        d.textos.push_back({ux(g), uy(g), 8 + 292 * std::pow(u01(g), 3), std::cos(a), std::sin(a), palabras[i % 7]});
    }
    return d;
}

// FNV-1a of every pixel of the window, row by row, folded into h.
uint64_t huella(plat_dc_t *dc, uint64_t h)
{
    const plat_imagen_t *img = plat_dc_imagen(dc);
    for (int y = 0; y < d_YSIZE(); y++)
        for (int x = 0; x < d_XSIZE(); x++) {
            const uint32_t p = plat_imagen_valor(img, x, y);
            for (int k = 0; k < 4; k++) {
                h ^= (p >> (8 * k)) & 0xFF;
                h *= 1099511628211ull;
            }
        }
    return h;
}

void blanco(plat_dc_t *dc)
{
    plat_brocha_t b = plat_brocha_solida(0xFFFFFF);
    plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
    plat_dc_clip_rect(dc, nullptr);
    plat_dc_rellena_rect(dc, &r, &b);
}

// Labels of the usual heights, 8 to 40 pixels, anywhere in the view at any angle.
std::vector<Texto> rotulos(double ancho, double alto)
{
    std::mt19937 g(54321);
    std::uniform_real_distribution<double> ux(0, ancho), uy(0, alto), u01(0, 1);
    const char *palabras[] = {"P-12", "PILAR", "V-205", "30x60", "N-3", "Z-14", "0.45"};
    std::vector<Texto> v;
    for (int i = 0; i < 5000; i++) {
        double a = 6.2831853 * u01(g);
        if (i % 2 == 0) a = 1.5707963 * double(i / 2 % 4);   // most labels run along the axes
        v.push_back({ux(g), uy(g), 8 + 32 * u01(g), std::cos(a), std::sin(a), palabras[i % 7]});
    }
    return v;
}

// The pixels of a drawing: the lines, the circles and the texts, ten at a
// time in a colour each, every group on a clear window, hashed in turn
// (the whole drawing at once would show little more than its last texts).
uint64_t huella_dibujo(vplan_salida_t *s, const Dibujo &d)
{
    plat_dc_t *dc = bucle_GetHDC();
    uint64_t h = 14695981039346656037ull;
    blanco(dc);
    for (auto &l : d.lineas) {
        vplan_pon_color(s, l.color);
        vplan_linea(s, l.x1, l.y1, l.x2, l.y2);
    }
    h = huella(dc, h);
    blanco(dc);
    vplan_pon_color(s, 7);
    for (auto &c : d.circulos) vplan_circulo(s, c.x, c.y, c.r);
    h = huella(dc, h);
    for (size_t i = 0; i < d.textos.size(); i += 10) {
        blanco(dc);
        for (size_t k = i; k < i + 10 && k < d.textos.size(); k++) {
            const Texto &t = d.textos[k];
            vplan_pon_color(s, BYTE(1 + k % 15));
            vplan_texto(s, t.t.c_str(), t.x, t.y, 1, t.alto, t.alto, t.c, t.s, 0);
        }
        h = huella(dc, h);
    }
    blanco(dc);
    return h;
}

// Draws everything; the times of the lines, the circles and the texts in partes.
void dibuja(vplan_salida_t *s, const Dibujo &d, double partes[3])
{
    reloj::time_point t0 = reloj::now();
    for (auto &l : d.lineas) {
        vplan_pon_color(s, l.color);
        vplan_linea(s, l.x1, l.y1, l.x2, l.y2);
    }
    reloj::time_point t1 = reloj::now();
    vplan_pon_color(s, 7);
    for (auto &c : d.circulos) vplan_circulo(s, c.x, c.y, c.r);
    reloj::time_point t2 = reloj::now();
    for (auto &t : d.textos) vplan_texto(s, t.t.c_str(), t.x, t.y, 1, t.alto, t.alto, t.c, t.s, 0);
    reloj::time_point t3 = reloj::now();
    partes[0] = ms(t0, t1);
    partes[1] = ms(t1, t2);
    partes[2] = ms(t2, t3);
}

}   // namespace

int main(int argc, char **argv)
{
    const int vueltas = argc > 1 ? atoi(argv[1]) : 3;
    plat_hwnd_t principal = nullptr, h = nullptr;
    plat_dc_t *dc = nullptr;
    vplan_salida_t *s = banco_abre_pantalla(banco_proc_principal, &principal, &h, &dc);

    punto_t o;
    double ancho = 0, alto = 0;
    esc_DatosPantalla(&o, &ancho, &alto, nullptr);
    Dibujo d = dibujo(ancho, alto);
    const std::vector<Texto> usuales = rotulos(ancho, alto);
    // the pixels of the whole and the zoomed drawings before the early cull
    const uint64_t HUELLA_TODO = 0x71ab4a4cbca453e6ull, HUELLA_ZOOM = 0x08c01219a9bd9a78ull;
    punto_t o_todo = o, e_todo = {o.x + ancho, o.y + alto};
    // a tenth of each side around the centre: a hundredth of the drawing
    punto_t o_zoom = {o.x + 0.45 * ancho, o.y + 0.45 * alto}, e_zoom = {o.x + 0.55 * ancho, o.y + 0.55 * alto};

    double mejor_todo = 1e300, mejor_zoom = 1e300, mejor_cpu_todo = 1e300, mejor_cpu_zoom = 1e300;
    double mejor_usual = 1e300, mejor_texto = 1e300;
    for (int vuelta = 0; vuelta < vueltas; vuelta++) {
        esc_CambiaVentanaPantalla(&o_todo, &e_todo);
        vplpanta_cambia_ventana_pant(s, 1);
        blanco(bucle_GetHDC());
        uint32_t leidos0 = gen_GlifosLeidos();
        double p1[3], p2[3];
        std::clock_t c0 = std::clock();
        reloj::time_point t0 = reloj::now();
        dibuja(s, d, p1);
        reloj::time_point t1 = reloj::now();
        std::clock_t c1 = std::clock();
        uint32_t leidos1 = gen_GlifosLeidos();
        const uint64_t h_todo = vuelta == 0 ? huella_dibujo(s, d) : 0;
        esc_CambiaVentanaPantalla(&o_zoom, &e_zoom);
        vplpanta_cambia_ventana_pant(s, 1);
        blanco(bucle_GetHDC());
        std::clock_t c2 = std::clock();
        reloj::time_point t2 = reloj::now();
        dibuja(s, d, p2);
        reloj::time_point t3 = reloj::now();
        std::clock_t c3 = std::clock();
        if (vuelta == 0) {
            const uint64_t h_zoom = huella_dibujo(s, d);
            printf("pixeles: completo %s (%016llx), ampliado %s (%016llx)\n",
                   h_todo == HUELLA_TODO ? "iguales a los de antes" : "DISTINTOS de los de antes",
                   (unsigned long long)h_todo, h_zoom == HUELLA_ZOOM ? "iguales a los de antes" : "DISTINTOS de los de antes",
                   (unsigned long long)h_zoom);
        }
        esc_CambiaVentanaPantalla(&o_todo, &e_todo);
        vplpanta_cambia_ventana_pant(s, 1);
        reloj::time_point u0 = reloj::now();
        for (auto &t : usuales) vplan_texto(s, t.t.c_str(), t.x, t.y, 1, t.alto, t.alto, t.c, t.s, 0);
        const double us_usual = 1000 * ms(u0, reloj::now()) / double(usuales.size());
        // one label a thousand times: after its first drawing every glyph is in the cache
        vplan_texto(s, "P-12", 500, 400, 1, 20, 20, 1, 0, 0);
        uint32_t leidos2 = gen_GlifosLeidos();
        reloj::time_point t4 = reloj::now();
        for (int i = 0; i < 1000; i++) vplan_texto(s, "P-12", 100 + (i % 40) * 20, 100 + (i / 40) * 20, 1, 20, 20, 1, 0, 0);
        reloj::time_point t5 = reloj::now();
        uint32_t leidos3 = gen_GlifosLeidos();
        const double todo = ms(t0, t1), zoom = ms(t2, t3);
        printf("dibujo completo (100000 lineas, 10000 circulos, 5000 textos): %.1f ms (%.1f + %.1f + %.1f), %u glifos "
               "leidos\n",
               todo, p1[0], p1[1], p1[2], leidos1 - leidos0);
        printf("dibujo ampliado (1/100 visible): %.1f ms (%.1f + %.1f + %.1f), %.3f del completo\n", zoom, p2[0], p2[1],
               p2[2], todo > 0 ? zoom / todo : 0.0);
        const double us_texto = 1000 * p1[2] / double(d.textos.size());
        printf("textos del dibujo (8 a 300 pixeles): %.1f us por texto\n", us_texto);
        printf("rotulos de las alturas usuales (8 a 40 pixeles): %.1f us por texto\n", us_usual);
        printf("texto repetido 1000 veces: %.1f ms, %u glifos leidos del fichero\n", ms(t4, t5), leidos3 - leidos2);
        printf("tiempo de procesador: completo %.1f ms, ampliado %.1f ms\n", ms_cpu(c0, c1), ms_cpu(c2, c3));
        mejor_todo = std::min(mejor_todo, todo);
        mejor_usual = std::min(mejor_usual, us_usual);
        mejor_texto = std::min(mejor_texto, us_texto);
        mejor_zoom = std::min(mejor_zoom, zoom);
        mejor_cpu_todo = std::min(mejor_cpu_todo, ms_cpu(c0, c1));
        mejor_cpu_zoom = std::min(mejor_cpu_zoom, ms_cpu(c2, c3));
    }
    if (vueltas > 0)
        printf("mejor vuelta: completo %.1f ms, ampliado %.1f ms (%.3f); procesador %.1f ms y %.1f ms (%.3f)\n",
               mejor_todo, mejor_zoom, mejor_zoom / mejor_todo, mejor_cpu_todo, mejor_cpu_zoom,
               mejor_cpu_todo > 0 ? mejor_cpu_zoom / mejor_cpu_todo : 0.0);
    if (vueltas > 0) {
        printf("objetivo: rotulo de las alturas usuales %.1f us (objetivo <= 10 us) %s\n", mejor_usual,
               mejor_usual <= 10 ? "cumplido" : "NO cumplido");
        printf("objetivo: ampliado / completo %.3f (objetivo <= 0.100) %s\n", mejor_zoom / mejor_todo,
               mejor_zoom <= 0.1 * mejor_todo ? "cumplido" : "NO cumplido");
        printf("textos del dibujo: %.1f us por texto (sin objetivo propio)\n", mejor_texto);
    }
    vplan_cierra_salida(s);
    bucle_RestauraVentana(principal, nullptr, h, dc);
    return 0;
}
