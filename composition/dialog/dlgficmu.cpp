// dlgficmu.cpp - the names of a series of output files (dlgficmu.h).
#include "dlgficmu.h"

#include <cstdio>
#include <cstring>

#include "ayuda.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "recurgen.h"
#include "velkdir.h"

// Builds the file names of a numbered series and lets the user change its prefix and first number.
// dlgficmu_prepara checks the arguments and fills the record, and dlgficmu_crea hangs that record
// on the dialog as extra data. An edit goes through dlgficmu_item, which takes valid values,
// shortens the prefix again and has muestra rewrite the items from the record. Whatever changes
// comenzandopor or prefijo must call dlgficmu_ajusta_prefijo before names are built.
static void copia(char *destino, size_t tam, const char *origen) { snprintf(destino, tam, "%s", origen); }

BOOL dlgficmu_prepara(const char *nomdir, const char *nombreobra, const char *ext, int32_t num_de_ficheros,
                      DatosDlgFicheros *d)
{
    if (nomdir == NULL || nombreobra == NULL || ext == NULL || d == NULL || num_de_ficheros < 1) return FALSO;
    // The >= keeps room for the terminating zero: at most 80 characters of folder, 49 of
    // composition name and 3 of extension. *d is untouched on refusal.
    if (strlen(nomdir) >= sizeof d->nomdir || !ayuda_nombre_composicion_valido(nombreobra) ||
        strlen(nombreobra) >= sizeof d->nombreobra || strlen(ext) < 1 || strlen(ext) >= sizeof d->ext)
        return FALSO;
    *d = DatosDlgFicheros{};
    copia(d->nomdir, sizeof d->nomdir, nomdir);
    copia(d->nombreobra, sizeof d->nombreobra, nombreobra);
    copia(d->prefijo, sizeof d->prefijo, "FILE");
    copia(d->ext, sizeof d->ext, ext);
    d->num_de_ficheros = num_de_ficheros;
    dlgficmu_ajusta_prefijo(d);
    return CIERTO;
}

void dlgficmu_ajusta_prefijo(DatosDlgFicheros *d)
{
    // Summed in 64 bits, so that a large first number plus a large count cannot overflow.
    const int64_t ultimo = (int64_t)d->comenzandopor + d->num_de_ficheros - 1;
    const size_t cifras = std::to_string(ultimo < 0 ? 0 : ultimo).size();
    // DRAWING with 10 files from 90 ends at 99: 7 + 2 passes 8, so the prefix is cut to 6, DRAWIN.
    // A cut is permanent; a lower first number later does not bring the letters back.
    if (strlen(d->prefijo) + cifras > 8) d->prefijo[cifras < 8 ? 8 - cifras : 0] = '\0';
}

std::string dlgficmu_nombre(const DatosDlgFicheros *d, int32_t k)
{
    std::string dir = d->nomdir;
    while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    const int64_t n = (int64_t)d->comenzandopor + k;
    // Numbers outside 0 to 9999 give an empty name, which muestra then shows as empty text.
    if (n < 0 || n > 9999) return "";
    return ayuda_nombre_fichero(dir + "/" + d->nombreobra, d->prefijo, (uint32_t)n, d->ext);
}

static void muestra(qdlog q, const DatosDlgFicheros *d)
{
    std::string dir = d->nomdir;
    if (dir.empty() || (dir.back() != '/' && dir.back() != '\\')) dir += "\\";
    dlg_SetTextoItem(q, dlg_GetItem(q, 1), (dir + d->nombreobra).c_str());
    dlg_SetTextoItem(q, dlg_GetItem(q, PREFIJO), d->prefijo);
    h_SetValorItem(q, dlg_GetItem(q, COMENZANDOPOR), (double)d->comenzandopor, 0);
    dlg_SetTextoItem(q, dlg_GetItem(q, DLGFICMU_PRIMERO), dlgficmu_nombre(d, 0).c_str());
    dlg_SetTextoItem(q, dlg_GetItem(q, DLGFICMU_ULTIMO), dlgficmu_nombre(d, d->num_de_ficheros - 1).c_str());
}

int16_t dlgficmu_item(qdlog dlg, qitem it, qevt)
{
    DatosDlgFicheros *d = dlg != NULL ? (DatosDlgFicheros *)dlg_GetDatosExtraDlog(dlg) : NULL;
    if (d == NULL || it == NULL) return 1;
    if (it->id == PREFIJO) {
        const char *t = dlg_GetTextoItem(it);
        char b[16];
        if (t != NULL && strlen(t) >= 1 && strlen(t) <= 8 && strpbrk(t, "/\\.:") == NULL) {
            copia(b, sizeof b, t);
            // The check works on the copy, and the prefix is taken only if the copy still equals
            // what was typed afterwards.
            if (vdir_nombre_base_valido(b) && strcmp(b, t) == 0) {
                copia(d->prefijo, sizeof d->prefijo, t);
                dlgficmu_ajusta_prefijo(d);
            }
        }
    } else if (it->id == COMENZANDOPOR) {
        double v = 0.0;
        if (h_LeeValorItem(it, 0.0, (double)DLGFICMU_MAX_COMIENZO, &v)) {
            d->comenzandopor = (int32_t)v;
            dlgficmu_ajusta_prefijo(d);
        }
    }
    // Runs for refused input too, which puts the kept value back in the item.
    muestra(dlg, d);
    return 1;
}

qdlog dlgficmu_crea(DatosDlgFicheros *d)
{
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DLGFICMU_DIALOGO, RES_IDIOMA_DEFECTO);
    if (q == NULL) return NULL;
    dlg_SetDatosExtraDlog(q, d);
    dlg_SetFuncItem(dlg_GetItem(q, PREFIJO), dlgficmu_item);
    dlg_SetFuncItem(dlg_GetItem(q, COMENZANDOPOR), dlgficmu_item);
    muestra(q, d);
    return q;
}

BOOL dlgficmu_pide_ficheros(const char *nomdir, const char *nombreobra, const char *ext, int32_t num_de_ficheros,
                            DatosDlgFicheros *datos)
{
    // The dialog edits this local record, so *datos stays as it was on cancel.
    DatosDlgFicheros d;
    if (datos == NULL || !dlgficmu_prepara(nomdir, nombreobra, ext, num_de_ficheros, &d)) return FALSO;
    qdlog q = dlgficmu_crea(&d);
    if (q == NULL) return FALSO;
    dlg_SetFoco(q, dlg_GetItem(q, 0), 0);
    const int16_t r = dlg_EjecutaDlog(q);
    dlg_LiberaDlog(q);
    if (r == 1) *datos = d;
    return r == 1 ? CIERTO : FALSO;
}
