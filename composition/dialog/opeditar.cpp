// opeditar.cpp - the edit of a drawing's cell: the drawing edit dialog on
// the plot file of the cell under the pointer (opcomp.h).
#include "opcomp.h"

#include "cplano.h"
#include "cursores.h"
#include "dibujos.h"
#include "dlgcomp.h"
#include "dlgedit.h"
#include "interior.h"
#include "planarray.h"
#include "polidibu.h"
#include "rcpselec.h"
#include "velkdgen.h"

// Turns a pick in the composition view into an edit of the plot file shown in the picked cell. The
// shared pick rule gives the piece, the piece's grid gives the cell under the point, and the two
// make up the context handed to the edit dialog. The receiver at the end forwards its picks to
// that path; its record carries the program's callback from creation to release.
#define TIPO_EDITAR "struct OpEditar_t *"

typedef struct OpEditar_t {
    opcomp_edita_t funcion_editar;
    uint32_t indice_poligono, indice_dibujo, indice_plano;   // the last pick; 65535 none
} OpEditar_t;

// c is written only after the last test has passed, so on FALSO the caller's record keeps what it
// had.
BOOL opeditar_contexto(const DlgLumbra_t *d, double x, double y, opeditar_contexto_t *c)
{
    if (d == NULL || c == NULL) return FALSO;
    uint32_t i = 0, j = 0, k = 0;
    if (opcomp_elige(d, x, y, &i, &j, &k) != OPCOMP_PIEZA) return FALSO;
    const cplano_t *p = d->array_de_planos->planos[i];
    const dibujos_t *dib = cplano_dibujo(p, j);
    const polidibu_t *q = dibujos_poligono(dib, k);
    if (q == NULL || q->interior == NULL) return FALSO;
    uint16_t celda = INTERIOR_NINGUNA;
    interior_indice_fpl(q->interior, x, y, q->x + q->despx, q->y + q->despy, p->origen_x, p->origen_y, &celda);
    // The cell number is checked against the length of the list before the list is read; an empty
    // name counts as no plot file.
    const char *f = celda != INTERIOR_NINGUNA && q->interior->NombreficherosGraficos != NULL &&
                            celda < arr_GetNumElementos(q->interior->NombreficherosGraficos)
                        ? arr_GetCADENA(q->interior->NombreficherosGraficos, celda)
                        : NULL;
    if (f == NULL || f[0] == '\0') return FALSO;
    // the context of the picked drawing and piece
    c->plano = i;
    c->dibujo = j;
    c->poligono = k;
    c->fichero = f;
    // One higher than stored: a drawing of family 0 goes to the dialog as 1.
    c->familia = (int16_t)(dib->familia + 1);
    c->filas_tabla = (int16_t)cplano_filas_antes(p, j, k);
    c->base = (int16_t)d->array_de_planos->base_numeracion;
    return CIERTO;
}

int16_t opeditar_edita(DlgLumbra_t *d, double x, double y, opcomp_edita_t funcion)
{
    opeditar_contexto_t c;
    if (funcion == NULL || !opeditar_contexto(d, x, y, &c)) return 0;
    const int16_t r = dlgedit_edita(c.fichero.c_str(), funcion, c.familia, c.filas_tabla, c.base,
                                    static_cast<const texto_var_t *>(d->c->planos));
    if (r == 1) dlgcomp_redibuja(d);   // nothing changed: the picture stays as it is
    return r == 1 ? 1 : 0;
}

// ---------------------------------------------------------------- the receiver

static OpEditar_t *de(void *datosK) { return (OpEditar_t *)dgen_datos((const dgen_t *)datosK, TIPO_EDITAR); }

static void editar_comienza(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    // Marks left on the sheets by an earlier operation are cleared before this one starts.
    if (d != NULL && d->array_de_planos != NULL)
        for (cplano_t *p : d->array_de_planos->planos) cplano_marca(p, 0);
    opcomp_comienzo(rcp, salida, datos, datosK);
}

static void editar_elige(rcpOpc *, vplan_salida_t *, void *datos, void *datosK, const punto_t *punto)
{
    OpEditar_t *o = de(datosK);
    DlgLumbra_t *d = opcomp_dlg(datos);
    if (o == NULL || d == NULL || punto == NULL) return;
    opeditar_contexto_t c;
    // A pick that gives no context leaves the indices of the previous one in the record.
    if (opeditar_contexto(d, punto->x, punto->y, &c)) {
        o->indice_plano = c.plano;
        o->indice_dibujo = c.dibujo;
        o->indice_poligono = c.poligono;
    }
    // The context is worked out again inside, so a pick on no cell ends there with 0 and opens
    // nothing.
    opeditar_edita(d, punto->x, punto->y, o->funcion_editar);
}

static void editar_libera(void **datosK)
{
    if (datosK == NULL || *datosK == NULL) return;
    dgen_t *g = (dgen_t *)*datosK;
    // The record goes before its wrapper, because it is reached through the wrapper.
    delete de(g);
    dgen_libera(&g);
    *datosK = NULL;
}

rcpOpc *opeditar_crea(opcomp_edita_t editar)
{
    // Refused before anything is allocated, so there is nothing to free on this path.
    if (editar == NULL) return NULL;
    OpEditar_t *o = new OpEditar_t{editar, 65535u, 65535u, 65535u};
    return rcpselec_Crear(OPC_EDITAR, dgen_crea(o, TIPO_EDITAR), editar_comienza, opcomp_fin, editar_elige, NULL,
                          NULL, NULL, NULL, editar_libera);
}
