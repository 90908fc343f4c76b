// dbvi.cpp - the image of an inclined beam on one floor (dbvi.h).
#define MODULO_FUENTE "dbvi (UNIDIR)"

#include "dbvi.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "atrib.h"
#include "velkstr.h"
#include "escalas.h"
#include "obragrup.h"
#include "plantesp.h"
#include "primitiv.h"
#include "vdefobra.h"
#include "veassert.h"
#include "vigincl.h"
#include "zonas.h"

#define DOS_PI 6.283185307179586
#define PI 3.141592653589793

// Returns a + k·v. v need not be a unit vector: with u or n, k is a length, while with the whole
// vector d, k is a fraction of the beam's image.
static punto_t mas(const punto_t &a, double k, const punto_t &v) { return punto_t{a.x + k * v.x, a.y + k * v.y}; }

// Both outputs of the drawing pass through here. In mode 0 copies are stored because callers pass
// addresses of their own local points; entries 2k and 2k+1 of the array form one segment.
void dbvi_segmento(const punto_t *p, const punto_t *q, int16_t modo, array_t *segmentos)
{
    if (p == NULL || q == NULL) return;
    if (modo == 0) {
        if (segmentos == NULL) return;
        arr_AnyadirPuntero(segmentos, p_copia(p));
        arr_AnyadirPuntero(segmentos, p_copia(q));
        return;
    }
    double x1 = p->x, y1 = p->y, x2 = q->x, y2 = q->y;
    esc_PuntoAPixelsReal(&x1, &y1);
    esc_PuntoAPixelsReal(&x2, &y2);
    // Model y grows upwards and screen y downwards, hence the flip.
    d_linea_clip(x1, d_YSIZE() - 1 - y1, x2, d_YSIZE() - 1 - y2);
}

// The readability rule of texts along a direction: pointing left it reads
// upside down and is turned half a turn.
static double legible(double a)
{
    // The 1e-9 margins settle the verticals: PI/2 stays as it is, while 3·PI/2 is turned and also
    // becomes PI/2. PI becomes 0.
    a = fmod(a, DOS_PI);
    if (a < 0) a += DOS_PI;
    if (a > PI / 2 + 1e-9 && a <= 3 * PI / 2 + 1e-9) a = fmod(a + PI, DOS_PI);
    return a;
}

void dbvi_dibuja_viga_inclinada(const punto_t *p1, const punto_t *p2, double w, int16_t modo, uint16_t otroGrupo,
                                array_t *segmentos, array_t *textos)
{
    // This return must come before gguardar, so that each save is matched by the greponer at the
    // end.
    if (p1 == NULL || p2 == NULL || modo < 0 || modo > 6) return;
    const BOOL pantalla = modo != 0;
    if (pantalla) {
        gguardar();
        gmodo_xor();
        ggrosor(1);
        gcolor(modo <= 3 ? 14 : 12);
        d_ClipPantalla();
    }
    double th = atan2(p2->y - p1->y, p2->x - p1->x);
    if (th < 0) th += DOS_PI;
    const punto_t u = {cos(th), sin(th)}, n = {cos(th + PI / 2), sin(th + PI / 2)};
    const punto_t A1 = mas(*p1, w / 2, n), A2 = mas(*p2, w / 2, n), B2 = mas(*p2, -w / 2, n), B1 = mas(*p1, -w / 2, n);
    dbvi_segmento(&A1, &A2, modo, segmentos);
    dbvi_segmento(&B2, &B1, modo, segmentos);
    const punto_t C = mas(A2, w / 4, n), D = mas(B2, -w / 4, n);
    dbvi_segmento(&C, &A2, modo, segmentos);
    dbvi_segmento(&D, &B2, modo, segmentos);
    const punto_t E = mas(A2, -w / 3, n), F = mas(B2, w / 3, n);
    dbvi_segmento(&E, &A2, modo, segmentos);
    dbvi_segmento(&F, &B2, modo, segmentos);
    const punto_t G = mas(E, -w / 12, n), H = mas(F, w / 12, n), I = mas(G, w, u), J = mas(H, -w, u);
    dbvi_segmento(&E, &I, modo, segmentos);
    dbvi_segmento(&I, &J, modo, segmentos);
    dbvi_segmento(&J, &F, modo, segmentos);
    // arrow
    const punto_t d = {p2->x - p1->x, p2->y - p1->y};
    // For an image 8 long, Q is at 1 and M at 4 from p1. The head base K then falls at 3 when
    // pointing away from p1, at 2 when pointing towards it.
    const punto_t M = mas(*p1, 0.5, d), Q = mas(*p1, 0.125, d);
    const BOOL hacia_p1 = modo == 2 || modo == 5;
    const punto_t ini = hacia_p1 ? M : Q, fin = hacia_p1 ? Q : M;
    const punto_t K = {ini.x + (fin.x - ini.x) * 2. / 3., ini.y + (fin.y - ini.y) * 2. / 3.};
    const punto_t K1 = mas(K, 0.375 * w, n), K2 = mas(K, -0.375 * w, n);
    dbvi_segmento(&ini, &K, modo, segmentos);
    dbvi_segmento(&K1, &K2, modo, segmentos);
    dbvi_segmento(&K1, &fin, modo, segmentos);
    dbvi_segmento(&K2, &fin, modo, segmentos);
    // label
    const double fuente = pantalla ? esc_PixelsAMetros(d_FONTY()) : 0.;
    // On screen the number is left out when the font, converted to metres at the current scale, is
    // taller than the beam is wide.
    if (!pantalla || w >= fuente) {
        double alfa = th > PI ? th - PI : th;
        alfa = legible(alfa);
        char texto[16];
        snprintf(texto, sizeof texto, "%d", (int)otroGrupo);
        const double car = pantalla ? fuente : DBVI_ALTURA_TEXTO;
        // When the reading direction is opposite to the beam's, the start moves back by the text
        // length, taking characters as wide as they are high: "12" at 0.12 moves 0.24. Either way
        // the number runs from M towards p2, clear of the arrow.
        const double desplazamiento = fabs(alfa - th) > 1e-9 ? -(double)strlen(texto) * car : 0.;
        punto_t S = {M.x + desplazamiento * cos(alfa), M.y + desplazamiento * sin(alfa)};
        const double lado = pantalla ? 0.5 : -0.5;
        S.x += lado * car * -sin(alfa);
        S.y += lado * car * cos(alfa);
        if (pantalla) {
            double x = S.x, y = S.y;
            esc_PuntoAPixels(&x, &y);
            tguardar();
            tcolor(modo <= 3 ? 14 : 12);
            // The screen text receives no angle; alfa only affects where it starts.
            d_MueveA((int16_t)lround(x), (int16_t)lround(d_YSIZE() - 1 - y - d_FONTY()));
            d_TextoModo(texto, 3, PLAT_TRANSPARENT);
            treponer();
        } else if (textos != NULL) {
            dbvi_texto_t *t = (dbvi_texto_t *)calloc(1, sizeof *t);
            if (t != NULL) {
                t->punto = p_crea(S.x, S.y);
                t->alto = DBVI_ALTURA_TEXTO;
                t->angulo = alfa;
                // Duplicated because texto is a local buffer, and the record outlives this call.
                t->texto = cad_duplica(texto);
                arr_AnyadirPuntero(textos, t);
            }
        }
    }
    dbvi_segmento(&B1, &A1, modo, segmentos);
    if (pantalla) greponer();
}

// Meant for the screen modes: without arrays, mode 0 leaves no result.
void dbvi_dibuja_en_planta(double ancho, const punto_t *p1, const punto_t *p2, int16_t modo, uint16_t grupo)
{
    dbvi_dibuja_viga_inclinada(p1, p2, ancho, modo, grupo, NULL, NULL);
}

// Only for label arrays, since every entry is treated as a dbvi_texto_t; the segment array holds
// bare points.
void dbvi_libera_textos(array_t *textos)
{
    if (textos == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(textos); i++) {
        dbvi_texto_t *t = (dbvi_texto_t *)arr_GetPuntero(textos, i);
        if (t == NULL) continue;
        p_libera(t->punto);
        cad_libera(t->texto);
        free(t);
        arr_SetPuntero(textos, i, NULL);
    }
    arr_Destruir(textos);
}

// Absolute level of a support: its level relative to the floor plus the group's level, so -0.20 on
// a group at 6.00 gives 5.80.
static double cota(uint16_t grupo, uint16_t idAPI)
{
    planta_uni_t *pl = ple_grupo_numero_bas(grupo);
    ASERTO_TEXTO(pl != NULL, "planta");
    const double relativa = pl != NULL ? api_cota_relativa(idAPI, pl) : 0.;
    return relativa + obra_cota_grupo(&vdefObra, grupo);
}

// Positive when the end is higher than the origin. NULL gives 0, the same as a level beam.
double dbvi_desnivel(const viga_incl_t *vii)
{
    if (vii == NULL) return 0.;
    return cota(vii->grFin, vii->apoyoFin) - cota(vii->grIni, vii->apoyoIni);
}
