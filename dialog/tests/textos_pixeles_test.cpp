// The exact pixels of screen texts: a table of texts (sizes from a box of
// a few rows to enlarged bitmaps and outlines, many angles, every
// justification kind, stretched and squeezed, cut by each edge of the
// drawing zone and of the map zone) drawn through a screen channel, the
// whole window summed up after each one.  The sums were taken from the
// per-pixel renderer, so that any faster way of drawing must put down the
// very same pixels.
#include <cmath>
#include <cstdio>
#include <vector>

#include "plat_dibujo.h"
#include "punto.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "pantplan_prueba.h"

namespace {

struct Huella {
    uint64_t suma;
    uint32_t tinta;
    bool operator==(const Huella &o) const { return suma == o.suma && tinta == o.tinta; }
};

struct Caso {
    const char *texto;
    double x, y;        // from the zone's bottom-left corner (ZONA_MAPA: the map's)
    BYTE justificacion;
    double alto;
    double grados;
    double estira;      // length against the natural one (1: natural)
    int zona;
    Huella esperada;
};

class TextosPixeles : public PruebaPantalla {
protected:
    std::vector<uint32_t> antes_;
    // Remembers the image before a text is drawn.
    void recuerda()
    {
        plat_imagen_t *img = plat_dc_imagen(bucle_GetHDC());
        ASSERT_NE(img, nullptr);
        antes_.assign(img->pixeles, img->pixeles + size_t(img->ancho) * size_t(img->alto));
    }
    // Every pixel of the image changed since recuerda(), with its place and value.
    Huella huella()
    {
        plat_imagen_t *img = plat_dc_imagen(bucle_GetHDC());
        EXPECT_NE(img, nullptr);
        if (img == nullptr || antes_.size() != size_t(img->ancho) * size_t(img->alto)) return {0, 0};
        uint64_t h = 1469598103934665603ull;
        uint32_t n = 0;
        auto mezcla = [&](uint64_t v) {
            h ^= v;
            h *= 1099511628211ull;
        };
        for (int32_t y = 0; y < img->alto; y++)
            for (int32_t x = 0; x < img->ancho; x++) {
                size_t i = size_t(y) * size_t(img->ancho) + size_t(x);
                uint32_t v = img->pixeles[i];
                if (v == antes_[i]) continue;
                n++;
                mezcla(uint64_t(uint32_t(x)) | (uint64_t(uint32_t(y)) << 16) | (uint64_t(v) << 32));
            }
        return {h, n};
    }
};

const Caso CASOS[] = {
    // sizes at 0 degrees: a box, each bitmap range and every enlargement
    {"PILAR P-12", 100, 300, 1, 5, 0, 1, ZONA_PANTALLA, {0x11e0853272d44158ull, 185}},
    {"PILAR P-12", 100, 300, 1, 9, 0, 1, ZONA_PANTALLA, {0x17c66c03b07d5f22ull, 112}},
    {"Viga 30x60", 100, 300, 1, 17, 0, 1, ZONA_PANTALLA, {0xd35d07add08be2daull, 505}},
    {"Viga 30x60", 100, 300, 1, 40, 0, 1, ZONA_PANTALLA, {0x3adee79eaa97c907ull, 2632}},
    {"Forjado", 100, 300, 1, 75, 0, 1, ZONA_PANTALLA, {0xd7c7471308fda904ull, 5960}},
    {"Forjado", 50, 200, 1, 230, 0, 1, ZONA_PANTALLA, {0x47fa06baa2ec2a7aull, 40740}},
    {"Zapata", 20, 20, 1, 640, 0, 1, ZONA_PANTALLA, {0xc6ea2fda8c15bc13ull, 138402}},
    {"MW", -300, -400, 1, 1900, 0, 1, ZONA_PANTALLA, {0x8b52f2a65c5ae504ull, 246237}},
    {"Muro", 100, 100, 1, 30000, 0, 1, ZONA_PANTALLA, {0x68d6aa3b84b16242ull, 1464}},
    // angles
    {"PILAR P-12", 400, 300, 4, 25, 90, 1, ZONA_PANTALLA, {0xf16f4e659d6c31beull, 867}},
    {"PILAR P-12", 400, 300, 7, 25, 180, 1, ZONA_PANTALLA, {0xf3957c63b3e6d516ull, 867}},
    {"PILAR P-12", 400, 300, 1, 25, 270, 1, ZONA_PANTALLA, {0xa46d906940d502a9ull, 867}},
    {"VIGA 30x60", 400, 300, 5, 33, 30, 1, ZONA_PANTALLA, {0x73bc6d7159ef3b11ull, 1278}},
    {"VIGA 30x60", 400, 300, 9, 33, 45, 1, ZONA_PANTALLA, {0x09e624cfce5d6e1bull, 1780}},
    {"VIGA 30x60", 400, 300, 3, 33, 135, 1, ZONA_PANTALLA, {0xe9c014c3c3849fcfull, 1780}},
    {"VIGA 30x60", 400, 300, 2, 33, 200, 1, ZONA_PANTALLA, {0xad3a064268a04a44ull, 2191}},
    {"VIGA 30x60", 400, 300, 6, 33, 315, 1, ZONA_PANTALLA, {0xf465ca56e9ede211ull, 1780}},
    {"0.45", 400, 300, 10, 21, 1, 1, ZONA_PANTALLA, {0x7e74dff8d207e479ull, 241}},
    {"0.45", 400, 300, 13, 21, 7, 1, ZONA_PANTALLA, {0x101162a40dc68585ull, 247}},
    {"Zapata", 300, 250, 14, 90, 63, 1, ZONA_PANTALLA, {0xdc3ef5939d4b15a8ull, 7322}},
    {"Zapata", 500, 300, 15, 180, 110, 1, ZONA_PANTALLA, {0xe1f614f51ab4146bull, 10291}},
    {"Forjado", 300, 300, 11, 300, 250, 1, ZONA_PANTALLA, {0x062a77aaa36cea18ull, 61084}},
    {"P-12", 500, 400, 8, 700, 333, 1, ZONA_PANTALLA, {0x917e1d96408420f1ull, 51183}},
    {"PILAR P-12", 300, 300, 1, 7, 37, 1, ZONA_PANTALLA, {0xcea8f924c7bbe880ull, 325}},
    // stretched and squeezed
    {"Muro", 100, 300, 1, 40, 0, 2.5, ZONA_PANTALLA, {0xfa38110169c883feull, 1184}},
    {"Muro", 100, 300, 1, 40, 20, 0.4, ZONA_PANTALLA, {0x11a148f0587d30acull, 111}},
    // cut by the edges of the zone
    {"PILAR P-12", -60, 300, 1, 50, 0, 1, ZONA_PANTALLA, {0xf40b717f5a2e5612ull, 2602}},
    {"PILAR P-12", 300, -20, 1, 50, 15, 1, ZONA_PANTALLA, {0x184e1f1e08e142faull, 3398}},
    {"PILAR P-12", 900, 300, 1, 60, 0, 1, ZONA_PANTALLA, {0x9ccb282fe5e541d5ull, 150}},
    {"PILAR P-12", 300, 650, 1, 80, 350, 1, ZONA_PANTALLA, {0xbb32a6afb9a046d2ull, 7963}},
    {"Forjado", 700, 600, 1, 400, 200, 1, ZONA_PANTALLA, {0xb782019ac27595f5ull, 64157}},
    // the map zone clips to its own box
    {"Muro", 5, 5, 1, 30, 0, 1, ZONA_MAPA, {0x96e2610934cb709dull, 475}},
    {"Zapata 2", 10, 10, 1, 90, 40, 1, ZONA_MAPA, {0x1acf50cd3034dfa2ull, 715}},
};

TEST_F(TextosPixeles, LosMismosPixelesQueElDibujoPorPixel)
{
    fuentes();
    for (const Caso &c : CASOS) {
        blanco();
        recuerda();
        vplan_salida_t *s = vplan_abre_pant(c.zona, 1);
        punto_t o;
        if (c.zona == ZONA_MAPA) esc_DatosMapa(&o, nullptr, nullptr, nullptr);
        else esc_DatosPantalla(&o, nullptr, nullptr, nullptr);
        vplan_pon_color(s, 4);
        const double a = c.grados * M_PI / 180;
        double l = 0;
        vfont_longitud_texto(c.texto, c.alto, c.alto, 0, &l);
        vplan_texto_con_longitud(s, c.texto, o.x + c.x, o.y + c.y, c.justificacion, c.alto, c.alto, std::cos(a),
                                 std::sin(a), l * c.estira);
        Huella h = huella();
        vplan_cierra_salida(s);
        char linea[200];
        snprintf(linea, sizeof linea, "{\"%s\", %g, %g, %d, %g, %g, %g, %s, {0x%016llxull, %u}},", c.texto, c.x, c.y,
                 int(c.justificacion), c.alto, c.grados, c.estira, c.zona == ZONA_MAPA ? "ZONA_MAPA" : "ZONA_PANTALLA",
                 static_cast<unsigned long long>(h.suma), h.tinta);
        EXPECT_TRUE(h == c.esperada) << "got " << linea;
    }
}

}   // namespace
