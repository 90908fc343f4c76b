// dlgform.cpp - the size of a new sheet (dlgform.h).
#include "dlgform.h"

#include <cstdio>

#include "bucledlg.h"
#include "control.h"
#include "dlginfo.h"
#include "formato.h"
#include "herram.h"
#include "listaitm.h"
#include "recurgen.h"
#include "velkmsg.h"
#include "velkperi.h"

// Shows the available sheet sizes in a list and returns the line accepted. dlgform_crea checks the
// arguments, fills the record and points this variable at it; the list then asks dlgform_celda for
// its cells, which finds the record here. dlgform_elige_formato keeps the record on its stack,
// runs the dialog and clears the pointer at the end. One record serves at a time, so two of these
// dialogs cannot run together.
static DatosDlgFormato *s_datos = NULL;   // the running dialog's record

#define UNIDAD_MM 67

void *dlgform_celda(int16_t, int16_t lin, int16_t col)
{
    DatosDlgFormato *d = s_datos;
    if (d == NULL || lin < 0 || lin >= d->num_lineas || col < 0 || col > 2) return NULL;
    const formato_comp_t *f = formarray_formato(d->formatos, (uint32_t)lin);
    if (f == NULL) return NULL;
    if (col == 0) {
        snprintf(d->texto, sizeof d->texto, "%s", f->nombre);
        return d->texto;
    }
    // Sizes are multiplied by 10 to give millimetres and then cut: 29.75 becomes 297.5 and shows
    // as 297.
    d->celda = (int32_t)((col == 1 ? formato_ancho(f) : formato_alto(f)) * 10);
    // The address is that of a field shared by the numeric cells, so the next numeric cell
    // overwrites the value.
    return &d->celda;
}

// Ends with 1, the result dlgform_elige_formato takes as acceptance.
static void dobleclic(qdlog, qitem, int16_t, int16_t) { dlg_TerminaDlog(1); }

static const char *si_no(int16_t v) { return msg_texto(MSG_CATALOGO_ENTORNO, v ? 270 : 271); }

qdlog dlgform_crea(DatosDlgFormato *d, int32_t indice_perif, int32_t ultimo,
                   const lista_perifericos_t *perifericos, const formarray_t *formatos)
{
    // The line count is ultimo + 1 in an int16_t, so 32766 is the highest ultimo let through,
    // giving 32767 lines.
    if (d == NULL || perifericos == NULL || formatos == NULL || indice_perif < 0 ||
        indice_perif >= perifericos->numero || ultimo < 0 || (uint32_t)ultimo >= formarray_num_formatos(formatos) ||
        ultimo >= INT16_MAX)
        return NULL;
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DLGFORM_DIALOGO, RES_IDIOMA_DEFECTO);
    if (q == NULL) return NULL;
    *d = DatosDlgFormato{};
    d->linea = -1;
    d->num_lineas = (int16_t)(ultimo + 1);
    d->indice_perif = indice_perif;
    d->perifericos = perifericos;
    d->formatos = formatos;
    // Set before li_DefineLineas, since dlgform_celda returns NULL while there is no record.
    s_datos = d;
    dlg_SetDatosExtraDlog(q, d);
    const periferico_t *p = &perifericos->lista[indice_perif];
    qitem lista = dlg_GetItem(q, DLGFORM_LISTA);
    li_DefineLineas(lista, d->num_lineas, dlgform_celda, NULL);
    li_SetFuncDobleClic(lista, dobleclic);
    dlg_SetTextoItem(q, dlg_GetItem(q, 4), p->nombre);
    const double margenes[] = {formatos->margenIzq, formatos->margenDer, formatos->margenSup, formatos->margenInf};
    // The array order must match items 10 to 13: left, right, top, bottom.
    for (int16_t i = 0; i < 4; i++)
        ctl_SetValorUnidades(q, dlg_GetItem(q, (int16_t)(10 + i)), margenes[i] * 10, UNIDAD_MM, 0);
    dlg_SetTextoItem(q, dlg_GetItem(q, 19), si_no(p->marco));
    dlg_SetTextoItem(q, dlg_GetItem(q, 23), formatos->nombre);
    dlg_SetTextoItem(q, dlg_GetItem(q, 24), si_no(p->limites));
    return q;
}

BOOL dlgform_elige_formato(int32_t indice_perif, int32_t ultimo, const lista_perifericos_t *perifericos,
                           const formarray_t *formatos, int32_t *formatoSeleccionado)
{
    if (formatoSeleccionado == NULL) return FALSO;
    DatosDlgFormato d;
    qdlog q = dlgform_crea(&d, indice_perif, ultimo, perifericos, formatos);
    if (q == NULL) return FALSO;
    const int16_t r = dlg_EjecutaDlog(q);
    // The line is read from the list item while the dialog still exists.
    const int16_t linea = h_LineaEdListaItem(dlg_GetItem(q, DLGFORM_LISTA));
    dlg_LiberaDlog(q);
    // The record is a local, so the pointer must not outlive this call.
    s_datos = NULL;
    if (r != 1 || linea < 0 || linea > ultimo) return FALSO;
    *formatoSeleccionado = linea;
    return CIERTO;
}
