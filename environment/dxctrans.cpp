// dxctrans.cpp - the transformation of a template drawing.
#define MODULO_FUENTE "dxctrans (ENTORNO)"
#include "dxctrans.h"

#include <cmath>

#include "bucledlg.h"
#include "dxfentf.h"
#include "progreso.h"
#include "veassert.h"
#include "velkmsg.h"

// Moves, scales and turns a drawing inside the set file without changing its length.
// dxc_transforma walks the layers, reads each record, passes it to transforma and writes it back
// at the same offset; punto and gira do the arithmetic for points and angles. The walk relies on a
// changed tag keeping the record's size. The drawing's extents give the corner that scaling and
// turning start from, and are rewritten last. Scales or radii within TOL_ESCALA of each other
// count as equal.
#define TOL_ESCALA 0.00005

typedef struct {
    // angulo stays in degrees for the angle fields, while c and s are its cosine and sine for
    // points.
    double ox, oy, dx, dy, escx, escy, c, s, angulo;
} transf_t;

static void punto(const transf_t &t, double *x, double *y)
{
    const double px = (*x - t.ox) * t.escx, py = (*y - t.oy) * t.escy;
    *x = t.ox + t.dx + px * t.c - py * t.s;
    *y = t.oy + t.dy + px * t.s + py * t.c;
}

static double gira(double a, double angulo)
{
    // The reduction works from above and stops at 360 itself, so 350 + 20 gives 10, while the end
    // of a full 0 to 360 sweep stays 360 when nothing turns.
    a += angulo;
    while (a > 360.0)
        a -= 360.0;
    return a;
}

static void transforma(const transf_t &t, dxfe_registro_t *r)
{
    const BOOL iguales = std::fabs(t.escx - t.escy) <= TOL_ESCALA;
    switch (r->tag) {
    case 'L':
        punto(t, &r->v[0], &r->v[1]);
        punto(t, &r->v[2], &r->v[3]);
        break;
    case 'C': {
        punto(t, &r->v[0], &r->v[1]);
        const double rr = std::fabs(r->v[2]);
        if (iguales) {
            r->v[2] = rr * t.escx;
        } else {
            r->tag = 'E';
            r->v[2] = rr * t.escx;
            r->v[3] = rr * t.escy;
            r->v[4] = 0.0;
            r->v[5] = 360.0;
        }
        break;
    }
    case 'A':
    case 'E': {
        punto(t, &r->v[0], &r->v[1]);
        r->v[4] = gira(r->v[4], t.angulo);
        r->v[5] = gira(r->v[5], t.angulo);
        const double rx = std::fabs(r->v[2]), ry = r->tag == 'E' ? std::fabs(r->v[3]) : rx;
        if (r->tag == 'A' && iguales) {
            r->v[2] = rx * t.escx;
        } else {
            r->v[2] = rx * t.escx;
            r->v[3] = ry * t.escy;
            // The kind follows the new radii: an ellipse of 2 by 1 scaled by 1 and 2 gets radii 2
            // and 2 and becomes an arc, whose second radius field is 0.
            r->tag = std::fabs(r->v[2] - r->v[3]) <= TOL_ESCALA ? 'A' : 'E';
            if (r->tag == 'A')
                r->v[3] = 0.0;
        }
        break;
    }
    case 'P':
        for (int32_t i = 0; i < r->n; i++)
            punto(t, &r->ptos[2 * i], &r->ptos[2 * i + 1]);
        break;
    case 'T':
        punto(t, &r->v[0], &r->v[1]);
        r->v[2] = gira(r->v[2], t.angulo);
        r->v[3] *= t.escy;
        r->v[4] *= t.escx;
        break;
    default: break;
    }
}

static long largo(FILE *f)
{
    fflush(f);
    const long a = ftell(f);
    fseek(f, 0, SEEK_END);
    const long n = ftell(f);
    fseek(f, a, SEEK_SET);
    return n;
}

void dxc_transforma(dxc_fichero_t *f, double dx, double dy, double escx, double escy, double angulo)
{
    ASERTO_TEXTO(f != NULL, "(f) != NULL");
    FILE *juego = dxc_juego();
    if (f == NULL || juego == NULL || dxc_num_ficheros() == 0)
        return;
    const double a = angulo * M_PI / 180.0;
    const transf_t t = {f->xmin, f->ymin, dx, dy, escx, escy, std::cos(a), std::sin(a), angulo};
    // The drawing's data runs to the next drawing's block, or to the end.
    long fin = largo(juego);
    // fin serves the progress range and its clamp; the record loop itself stops at an 'f' or 'F'
    // tag.
    for (int16_t nf = 0; nf < dxc_num_ficheros(); nf++) {
        dxc_fichero_t *g = dxc_fichero(nf, nf > 0 ? CIERTO : FALSO);
        if (g != NULL && g->posicion > f->posicion && g->posicion < fin)
            fin = g->posicion;
        dxc_suelta(g);
    }
    progreso_t *prg = NULL;
    if (bucle_GetVentanaPrincipal() != NULL) {
        char *titulo = msg_copia_texto_entorno(1305, 0);
        prg = prg_crea_grande(bucle_GetVentanaPrincipal(), NULL, titulo != NULL ? titulo : "");
        msg_libera_copia(titulo);
        if (prg != NULL && fin > f->posicion)
            prg_pon_rango(prg, 0.0, static_cast<double>(fin - f->posicion));
    }
    dxfe_registro_t r;
    dxfe_inicia(&r);
    for (int16_t nc = 0; nc < f->ncapas; nc++) {
        dxc_capa_t *c = dxc_capa(f, nc, nc > 0 ? CIERTO : FALSO);
        if (c == NULL)
            break;
        long pos = c->posicion;
        dxc_suelta(c);
        while (fseek(juego, pos, SEEK_SET) == 0 && dxfe_lee(juego, &r, FALSO) && r.tag != 'f' && r.tag != 'F') {
            // Taken before the write, since the record is put back over the same bytes and the
            // walk must go on from where the read ended.
            const long siguiente = ftell(juego);
            transforma(t, &r);
            // Seeking back also meets the C rule that a stream needs repositioning between a read
            // and a write.
            if (fseek(juego, pos, SEEK_SET) != 0 || !dxfe_graba(juego, &r, FALSO))
                break;
            fflush(juego);
            pos = siguiente;
            if (prg != NULL)
                prg_pon_avance(prg, static_cast<double>(pos - f->posicion < fin - f->posicion ? pos - f->posicion
                                                                                                : fin - f->posicion));
        }
    }
    dxfe_libera(&r);
    if (prg != NULL)
        prg_fin(prg);
    // The size is taken before the corner moves: with x extents 10 to 30, dx 5 and scale 2, the
    // new ones are 15 and 55.
    const double w = f->xmax - f->xmin, h = f->ymax - f->ymin;
    f->xmin += dx;
    f->ymin += dy;
    f->xmax = f->xmin + w * escx;
    f->ymax = f->ymin + h * escy;
    unsigned char b[32];
    dxfe_pon_doble(b, f->xmin);
    dxfe_pon_doble(b + 8, f->ymin);
    dxfe_pon_doble(b + 16, f->xmax);
    dxfe_pon_doble(b + 24, f->ymax);
    if (fseek(juego, f->posicion, SEEK_SET) == 0)
        fwrite(b, 1, sizeof b, juego);
    fflush(juego);
}
