// dgfabric.cpp - the data of one hollow-core manufacturer (see dgfabric.h).
//
// Module state: s_d, the record of the dialog that is open (NULL between
// openings).
#define MODULO_FUENTE "dgfabric (UNIDIR)"

#include "dgfabric.h"

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Edits one manufacturer on a private copy held in s_d, so the caller's record changes only on
// acceptance. dgfabric_prepara makes the copy and fills the items, dgfabric_item moves each typed
// text into it, dgfabric_fin checks it before closing, and dgfabric_termina writes it back and
// frees everything. The function campo ties item numbers to fields for all of them.
#define DGFABRIC_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"

// The seven text lines sit on the odd items 7, 9 and so on to 19, which is why the loop in
// dgfabric_fin steps by two.
enum { IT_ETIQ_CARPETA = 2, IT_CARPETA = 3, IT_NOMBRE = 5, IT_LINEA_1 = 7, IT_LINEA_7 = 19 };

typedef struct datos_dgfabric_t {
    fabricante_t *destino;
    fabricante_t *copia;
    qdlog dlg;
} datos_dgfabric_t;

static datos_dgfabric_t *s_d = NULL;

// The field of the copy behind an item, or NULL.
static char **campo(fabricante_t *f, int16_t id)
{
    switch (id) {
    case IT_CARPETA: return &f->directorio;
    case IT_NOMBRE: return &f->nombre;
    case 7: return &f->linea_1;
    case 9: return &f->linea_2;
    case 11: return &f->linea_3;
    case 13: return &f->linea_4;
    case 15: return &f->linea_5;
    case 17: return &f->linea_6;
    case 19: return &f->linea_7;
    default: return NULL;
    }
}

static BOOL vacio(const char *t) { return t == NULL || t[0] == '\0'; }

int16_t dgfabric_item(qdlog dlg, qitem it, qevt)
{
    if (s_d == NULL || dlg != s_d->dlg || it == NULL) return 1;
    char **c = campo(s_d->copia, dlg_GetIdItem(it));
    if (c == NULL) return 1;
    const char *t = dlg_GetTextoItem(it);
    // The copy owns its strings, so the old one is freed before the new duplicate takes its place.
    if (*c != NULL) cad_libera(*c);
    *c = cad_duplica(t != NULL ? t : "");
    return 1;
}

int16_t dgfabric_fin(qdlog dlg, int16_t resultado)
{
    if (s_d == NULL || dlg != s_d->dlg || resultado != 1) return 1;
    // Folder and name are compulsory; returning 0 keeps the dialog open after the message.
    if (vacio(s_d->copia->directorio)) {
        di_DlogInfo("#1656#");
        return 0;
    }
    if (vacio(s_d->copia->nombre)) {
        di_DlogInfo("#1659#");
        return 0;
    }
    // Lines never filled in become empty strings, so an accepted manufacturer has no NULL among
    // its seven lines.
    for (int16_t id = IT_LINEA_1; id <= IT_LINEA_7; id += 2) {
        char **c = campo(s_d->copia, id);
        if (*c == NULL) *c = cad_duplica("");
    }
    return 1;
}

qdlog dgfabric_prepara(fabricante_t *fabricante, BOOL editable, int16_t modo)
{
    ASERTO_PUNTERO(fabricante);
    if (fabricante == NULL) return NULL;
    dgfabric_termina(NULL, FALSO);
    qdlog dlg = res_LeeDialogo(DGFABRIC_RECURSOS, DGFABRIC_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    s_d = (datos_dgfabric_t *)mem_calloc(1, sizeof(datos_dgfabric_t));
    s_d->destino = fabricante;
    s_d->copia = alveopla_copia_fabricante(fabricante);
    s_d->dlg = dlg;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) {
        const int16_t id = dlg_GetIdItem(it);
        char **c = campo(s_d->copia, id);
        if (c == NULL) continue;
        dlg_SetFuncItem(it, dgfabric_item);
        dlg_SetTextoItem(dlg, it, *c != NULL ? *c : "");
        // When copying, only folder and name can be typed even if editable is FALSO.
        dlg_HabilitaItem(it, editable || (modo == DGFABRIC_COPIA && (id == IT_CARPETA || id == IT_NOMBRE)));
    }
    // The folder is hidden when editing, because this dialog changes just the record and would not
    // rename the folder on disk.
    if (modo == DGFABRIC_EDITAR) dlg_MuestraItems(dlg, IT_ETIQ_CARPETA, IT_CARPETA, FALSO);
    return dlg;
}

void dgfabric_termina(qdlog dlg, BOOL aceptado)
{
    if (s_d == NULL || (dlg != NULL && dlg != s_d->dlg)) return;
    // Must precede the release of the copy, which is its source.
    if (aceptado) alveopla_copia_fabricante_en(s_d->copia, s_d->destino);
    alveopla_libera_fabricante(s_d->copia);
    if (s_d->dlg != NULL) dlg_LiberaDlog(s_d->dlg);
    mem_free(s_d);
    s_d = NULL;
}

int16_t dgfabric_datos_fabricante(fabricante_t *fabricante, BOOL editable, int16_t modo)
{
    qdlog dlg = dgfabric_prepara(fabricante, editable, modo);
    if (dlg == NULL) return 0;
    const int16_t r = dlg_EjecutaDlogFunc(dlg, dgfabric_fin) == 1 ? 1 : 0;
    dgfabric_termina(dlg, r == 1);
    return r;
}
