// prueba_vigas.h - the beam editor's tests: a floor with rectangular
// columns, the end outlines as numbers, and the check of the outline
// invariants that every test runs after each encounter.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "encuentr.h"
#include "poligon.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "vigageo.h"

struct punto_esperado_t {
    double x, y;
};

// The broken outline rules of a beam, one a line ("" when all hold): point
// counts 2 to 4, segment indices below the counts, finite coordinates, and
// each side point on its side line (the axis moved by the half-width of
// that side, 0.0005 for a beam narrower than 0.001).
inline std::string prueba_invariantes_contorno(const viga_t *vi)
{
    std::ostringstream e;
    double izq = 0, der = 0;
    vi_anchos(vi, &izq, &der);
    if (vi_ancho(vi) < 0.001) izq = der = 0.0005;
    const punto_t *o = vi_punto_origen(vi), *x = vi_punto_extremo(vi);
    const double L = p_modulo2(o, x);
    for (int k = 0; k < 2; k++) {
        const uint16_t np = k == 0 ? vi->num_puntos_org : vi->num_puntos_ext;
        const punto_t *pts = k == 0 ? vi->puntos_org : vi->puntos_ext;
        const uint16_t ns = k == 0 ? vi->num_seg_org : vi->num_seg_ext;
        const segViga_t *sg = k == 0 ? vi->segs_org : vi->segs_ext;
        const char *fin = k == 0 ? "origen" : "extremo";
        if (pts == NULL) continue;
        if (np < 2 || np > 4) e << fin << ": " << np << " puntos\n";
        for (uint16_t i = 0; i < ns; i++)
            if (sg[i].org >= np || sg[i].ext >= np) e << fin << ": segmento " << i << " fuera\n";
        for (uint16_t i = 0; i < np; i++)
            if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y)) e << fin << ": punto " << i << " no finito\n";
        if (L < 1e-9 || np < 2) continue;
        for (int l = 0; l < 2; l++) {
            // Signed offset, positive on the left.
            const double n = ((x->x - o->x) * (pts[l].y - o->y) - (x->y - o->y) * (pts[l].x - o->x)) / L;
            const double esperado = l == 0 ? izq : -der;
            if (fabs(n - esperado) > 1e-6) e << fin << ": punto " << l << " fuera de su lado (" << n << ")\n";
        }
    }
    return e.str();
}

// d is a displaced support at (x, y) of base, which is APO_VIGA_D1.
inline void prueba_espera_desplazado(apoyo_t *d, apoyo_t *base, double x, double y)
{
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(ap_super_tipo(d), APO_VIGA_D2);
    EXPECT_EQ(ap_apoyo(d), base);
    EXPECT_EQ(ap_super_tipo(base), APO_VIGA_D1);
    EXPECT_NEAR(ap_punto(d)->x, x, 1e-9);
    EXPECT_NEAR(ap_punto(d)->y, y, 1e-9);
}

class PruebaVigas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
        m_viga_filtro_encuentro = NULL;
        enc_lee_entorno();
    }
    void TearDown() override
    {
        unsetenv("DEPPANT");
        unsetenv("EN_BORDE_PANT");
        enc_lee_entorno();
        PruebaPlanta::TearDown();
    }

public:
    // A rectangular column of dx by dy centred at (x, y).
    bigpilar_t *pilar_rect(double x, double y, double dx, double dy)
    {
        bigpilar_t *bp = pilar(x, y);
        bp->poligono = pg_crea();
        pg_anade_vertice(p_crea(x - dx / 2, y - dy / 2), bp->poligono);
        pg_anade_vertice(p_crea(x + dx / 2, y - dy / 2), bp->poligono);
        pg_anade_vertice(p_crea(x + dx / 2, y + dy / 2), bp->poligono);
        pg_anade_vertice(p_crea(x - dx / 2, y + dy / 2), bp->poligono);
        return bp;
    }
    // The encounter, then the invariants of every beam of the floor.
    void encuentro(apoyo_t *ap, viga_t *vi = NULL, int modo = 2, int16_t comprobar = 0)
    {
        enc_calcula_encuentro(ap, vi, modo, pl_->vigas, comprobar, pl_);
        invariantes();
    }
    void invariantes()
    {
        int i = 0;
        for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas)) {
            i++;
            EXPECT_EQ(prueba_invariantes_contorno((viga_t *)l_dato(n)), "") << "viga " << i;
        }
    }
    static apoyo_t *origen(viga_t *vi) { return vi_apoyo_origen(vi); }
    static apoyo_t *extremo(viga_t *vi) { return vi_apoyo_extremo(vi); }
    // The outline of one end as numbers: points, then segments.
    static void espera_extremo(const viga_t *vi, bool enOrigen, std::vector<punto_esperado_t> pts,
                               std::vector<std::pair<int, int>> segs, const char *caso = "")
    {
        const uint16_t np = enOrigen ? vi->num_puntos_org : vi->num_puntos_ext;
        const punto_t *p = enOrigen ? vi->puntos_org : vi->puntos_ext;
        const uint16_t ns = enOrigen ? vi->num_seg_org : vi->num_seg_ext;
        const segViga_t *s = enOrigen ? vi->segs_org : vi->segs_ext;
        ASSERT_EQ(np, pts.size()) << caso;
        ASSERT_NE(p, nullptr) << caso;
        for (size_t i = 0; i < pts.size(); i++) {
            EXPECT_NEAR(p[i].x, pts[i].x, 1e-6) << caso << " punto " << i;
            EXPECT_NEAR(p[i].y, pts[i].y, 1e-6) << caso << " punto " << i;
        }
        ASSERT_EQ(ns, segs.size()) << caso;
        for (size_t i = 0; i < segs.size(); i++) {
            EXPECT_EQ(s[i].org, segs[i].first) << caso << " segmento " << i;
            EXPECT_EQ(s[i].ext, segs[i].second) << caso << " segmento " << i;
        }
    }
    // Gives an end a stored outline.
    static void guarda(viga_t *vi, bool enOrigen, std::vector<punto_esperado_t> pts,
                       std::vector<std::pair<int, int>> segs)
    {
        punto_t *p = (punto_t *)mem_malloc(pts.size() * sizeof(punto_t));
        for (size_t i = 0; i < pts.size(); i++) p[i] = punto_t{pts[i].x, pts[i].y};
        segViga_t *s = segs.empty() ? NULL : (segViga_t *)mem_malloc(segs.size() * sizeof(segViga_t));
        for (size_t i = 0; i < segs.size(); i++) s[i] = segViga_t{(uint8_t)segs[i].first, (uint8_t)segs[i].second};
        punto_t *vp = enOrigen ? vi_asigna_puntos_org(p, (uint16_t)pts.size(), vi) : vi_asigna_puntos_ext(p, (uint16_t)pts.size(), vi);
        if (vp != NULL) mem_free(vp);
        segViga_t *vs = enOrigen ? vi_asigna_segs_org(s, (uint16_t)segs.size(), vi) : vi_asigna_segs_ext(s, (uint16_t)segs.size(), vi);
        if (vs != NULL) mem_free(vs);
    }
};
