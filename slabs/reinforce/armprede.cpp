// armprede.cpp - reading ARMPREDE.TMP, group by group.
#define MODULO_FUENTE "armprede (VESTRIN)"

#include "armprede.h"

#include <cmath>
#include <cstring>

#include "datmater.h"
#include "lclista.h"
#include "velkio.h"
#include "velkspy.h"

// Reads the predefined reinforcement list one group block at a time. The opener checks the header
// against the job's group count and leaves the stream at the first block; the block reader then
// takes blocks in file order, refusing one whose number is not the group asked for. Both empty
// this shared reason on entry and fill it on failure, so a caller must read it before the next
// call.
static char s_motivo[600] = "";

const char *lc_motivo_armado_predeterminado(void) { return s_motivo; }

// Copies the list reader's reason into this module's own and answers FALSO, so it runs after the
// check that failed has recorded its text.
static BOOL rechazo(void)
{
    snprintf(s_motivo, sizeof s_motivo, "%s", lc_motivo_lista());
    return FALSO;
}

FILE *lc_abre_armado_predeterminado(uint16_t numGrupos, const char *ruta)
{
    s_motivo[0] = '\0';
    lc_limpia_motivo_lista();
    if (ruta == NULL) ruta = LC_FICHERO_PREDETERMINADO;
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) {
        // Written here directly, because with no file open the list reader has no reason to copy.
        snprintf(s_motivo, sizeof s_motivo, "%s: no existe", ruta);
        return NULL;
    }
    char cabecera[2048];
    int grupos = 0;
    BOOL bien = lc_lista_linea(f, "obra", cabecera, sizeof cabecera) &&
                lc_lista_int_ln(f, "n\xA3mero de grupos", &grupos);
    // Compared only once the header has been read, so a read failure keeps its own reason.
    if (bien && grupos != (int)numGrupos)
        bien = lc_rechaza_lista(f, "n\xA3mero de grupos", "%d grupos; la obra tiene %u", grupos, (unsigned)numGrupos);
    if (!bien) {
        rechazo();
        lc_fclose(f);
        return NULL;
    }
    return f;
}

void lc_libera_armado_predeterminado(lc_predet_t *p)
{
    if (p == NULL) return;
    // Also frees a half-read block: numRefuerzos is set before the entries are filled, so entries
    // not reached still hold a NULL barras, which mem_free must accept.
    for (uint16_t i = 0; p->refuerzo != NULL && i < p->numRefuerzos; i++) mem_free(p->refuerzo[i].barras);
    mem_free(p->refuerzo);
    mem_free(p);
}

// Unit direction of a segment; FALSO when its ends coincide.
static BOOL direccion(const lc_segmento_prede_t *s, double *c, double *sn)
{
    const double dx = s->x2 - s->x1, dy = s->y2 - s->y1, l = hypot(dx, dy);
    // Written as a negation so that a NaN length fails too. A segment from (0, 0) to (3, 4) has l
    // = 5 and gives the direction (0.6, 0.8).
    if (!(l > 0.0)) return FALSO;
    *c = dx / l, *sn = dy / l;
    return CIERTO;
}

lc_predet_t *lc_lee_armado_predeterminado(FILE *f, uint16_t grupo)
{
    s_motivo[0] = '\0';
    lc_limpia_motivo_lista();
    int g = 0;
    uint16_t n = 0;
    if (!lc_lista_int_ln(f, "n\xA3mero de grupo", &g)) return rechazo(), (lc_predet_t *)NULL;
    if (g != (int)grupo) {
        lc_rechaza_lista(f, "n\xA3mero de grupo", "grupo %d donde se espera el %u", g, (unsigned)grupo);
        return rechazo(), (lc_predet_t *)NULL;
    }
    if (!lc_lista_ushort_ln(f, "armaduras predeterminadas", &n)) return rechazo(), (lc_predet_t *)NULL;
    lc_predet_t *p = (lc_predet_t *)mem_calloc(1, sizeof *p);
    // A group without reinforcements is a success: the caller gets an empty record, and NULL is
    // kept for refusals.
    if (n == 0) return p;
    p->refuerzo = (lc_refuerzo_prede_t *)mem_calloc(n, sizeof *p->refuerzo);
    p->numRefuerzos = n;
    BOOL bien = CIERTO;
    // Each read and check below runs only while bien holds, so the first failure ends the chain
    // and its reason is the one reported.
    for (uint16_t i = 0; bien && i < n; i++) {
        lc_refuerzo_prede_t *r = &p->refuerzo[i];
        bien = lc_lista_char(f, "capa", &r->IoS);
        if (bien && r->IoS != 'I' && r->IoS != 'S')
            bien = lc_rechaza_lista(f, "capa", "'%c' no es I ni S", r->IoS);
        bien = bien && lc_lista_ushort(f, "n\xA3mero de redondos", &r->numRedondos);
        if (bien && r->numRedondos == 0) bien = lc_rechaza_lista(f, "n\xA3mero de redondos", "0");
        bien = bien && lc_lista_ushort(f, "acero", &r->tipoAcero);
        // Must come before the series lookup below, which indexes DatMater.acero with this value.
        if (bien && r->tipoAcero >= DatMater.numAceros)
            bien = lc_rechaza_lista(f, "acero", "%u; los materiales tienen %u aceros", (unsigned)r->tipoAcero,
                                    (unsigned)DatMater.numAceros);
        bien = bien && lc_lista_ushort(f, "di\xA0metro", &r->indiceDiam);
        if (bien) {
            const uint16_t serie = DatMater.acero[r->tipoAcero].serie;
            // A series number out of range counts as having 0 diameters, so every diameter index
            // is then refused.
            const uint16_t diams = serie < DatMater.numSeries ? DatMater.serie[serie].numDiams : 0;
            if (r->indiceDiam >= diams)
                bien = lc_rechaza_lista(f, "di\xA0metro", "%u; la serie del acero %u tiene %u", (unsigned)r->indiceDiam,
                                        (unsigned)r->tipoAcero, (unsigned)diams);
        }
        bien = bien && lc_lista_ushort_ln(f, "patilla", &r->pata);
        bien = bien && lc_lista_ushort(f, "desnivel constante", &r->desnivel_constante);
        if (bien && r->desnivel_constante > 1)
            bien = lc_rechaza_lista(f, "desnivel constante", "%u no es 0 ni 1", (unsigned)r->desnivel_constante);
        bien = bien && lc_lista_ushort_ln(f, "losa asociada", &r->losaAsociada);
        uint16_t nb = 0;
        bien = bien && lc_lista_ushort_ln(f, "n\xA3mero de barras", &nb);
        if (bien && nb == 0) bien = lc_rechaza_lista(f, "n\xA3mero de barras", "0");
        // Leaves before the allocation, with barras NULL and numBarras 0 in this entry.
        if (!bien) break;
        r->barras = (lc_segmento_prede_t *)mem_calloc(nb, sizeof *r->barras);
        r->numBarras = nb;
        double c1 = 0.0, s1 = 0.0;
        for (uint16_t b = 0; bien && b < nb; b++) {
            lc_segmento_prede_t *s = &r->barras[b];
            bien = lc_lista_double(f, "barra", &s->x1) && lc_lista_double(f, "barra", &s->y1) &&
                   lc_lista_double(f, "barra", &s->x2) && lc_lista_double_ln(f, "barra", &s->y2);
            double c2 = 0.0, s2 = 0.0;
            if (bien && !direccion(s, &c2, &s2))
                bien = lc_rechaza_lista(f, "barra", "sus dos extremos coinciden");
            // The dot product of two unit vectors is the cosine between them, and each segment is
            // compared with the one before it. Directions (1, 0) and (0.6, 0.8) give 0.6 and are
            // refused; a segment drawn backwards gives -1 and is refused as well.
            if (bien && b > 0 && !(fabs(c1 * c2 + s1 * s2 - 1.0) < 0.0001))
                bien = lc_rechaza_lista(f, "barra", "cambia de direcci\xA2n respecto a la anterior (coseno %.6f)",
                                        c1 * c2 + s1 * s2);
            c1 = c2, s1 = s2;
        }
    }
    if (!bien) {
        rechazo();
        lc_libera_armado_predeterminado(p);
        return NULL;
    }
    return p;
}
