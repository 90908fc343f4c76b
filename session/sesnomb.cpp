// sesnomb.cpp - the session name dialog and the check of session names.
#define MODULO_FUENTE "sesnomb (SESIONES)"

#include "sesnomb.h"

#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkdir.h"

#define SES_CARACTERES "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789$&#~%'()-_@^{}!"
#define SES_MAX_COMPONENTE 8
#define SES_ITEM_MARCO 2
#define SES_ITEM_NOMBRE 4
#define SES_ITEM_RETARDO 5

static bool es_separador(char c) { return c == '\\' || c == '/'; }

/* ---------------------------------------------------------------- the name check */

static int16_t error_nombre(int16_t tipo, const char *nombre)
{
    if (tipo == 1) di_DlogErrorEntorno("#885#", 0, nombre);
    else if (tipo == 2) di_DlogErrorEntorno("#886#", 0, nombre);
    else di_DlogErrorEntorno("#1006#", 0);
    return tipo;
}

int16_t ses_NombreValido(const char *nombre)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL) return 1;
    size_t i = 0;
    int puntos = 0;
    while (nombre[i] == '.') {
        puntos++;
        i++;
    }
    if (puntos > 2) return error_nombre(1, nombre);
    if (es_separador(nombre[i])) i++;
    // The counter is reset at a separator and then counts the separator
    // itself, so a component after one takes eight characters; two
    // separators in a row are an empty component.
    int contador = 0;
    for (; nombre[i] != '\0'; i++) {
        char c = nombre[i];
        if (strchr(SES_CARACTERES, c) != NULL || es_separador(c)) {
            if (es_separador(c)) {
                if (contador == 0 || (i > 0 && es_separador(nombre[i - 1]))) return error_nombre(2, nombre);
                contador = 0;
            }
        } else if (c == ':') {
            if (i > 2) return error_nombre(1, nombre);
        } else if (c == '.') {
            if (i == 0 || nombre[i - 1] == '.') return error_nombre(1, nombre);
        } else {
            return error_nombre(1, nombre);
        }
        if (contador > SES_MAX_COMPONENTE) return error_nombre(3, nombre);
        contador++;
    }
    return 0;
}

int16_t ses_CompruebaNombre(const char *nombre)
{
    if (nombre == NULL) return 0;
    if (ses_NombreValido(nombre) != 0) return 0;
    if (strchr(nombre, '.') != NULL) {
        di_DlogErrorEntorno("#1007#", 0);
        return 0;
    }
    // The folder (without the drive and its last separator) must exist.
    const char *sin_unidad = (nombre[0] != '\0' && nombre[1] == ':') ? nombre + 2 : nombre;
    const char *ultimo = NULL;
    for (const char *p = sin_unidad; *p != '\0'; p++)
        if (es_separador(*p)) ultimo = p;
    if (ultimo != NULL && ultimo > sin_unidad) {
        char carpeta[SES_TAM_NOMBRE];
        snprintf(carpeta, sizeof carpeta, "%.*s", static_cast<int>(ultimo - sin_unidad), sin_unidad);
        if (!vdir_existe_fichero(carpeta)) {
            di_DlogErrorEntorno("#1008#", 0);
            return 0;
        }
    }
    // The session path, ".log" included, must fit the control file.
    if (strlen(nombre) + 4 > SES_TAM_NOMBRE - 1) {
        di_DlogErrorEntorno("#885#", 0, nombre);
        return 0;
    }
    char fichero[SES_TAM_NOMBRE];
    snprintf(fichero, sizeof fichero, "%s.log", nombre);
    if (!vdir_existe_fichero(fichero)) return 1;
    int16_t si = 0;
    // "El fichero %s ya existe, ¨ Desea reescribirlo ?" (0xA8 is the OEM inverted question mark)
    if (!di_DlogSiNoCancelarEntorno(&si, "El fichero %s ya existe, \xA8 Desea reescribirlo ?", fichero)) return 0;
    if (si) vdir_borra_fichero_avisa(fichero);
    return 1;
}

/* ---------------------------------------------------------------- the dialog */

static void dibuja_marco(qdlog, qitem it)
{
    if (it == NULL) return;
    rect16_t r = it->ritem;
    for (int i = 0; i < 3; i++) {   // thickness 3
        dlg_DibujaMarco3D(&r);
        r.left++;
        r.top++;
        r.right--;
        r.bottom--;
    }
}

static dlg_func_t s_funcPrueba = NULL;
void ses_PonFuncionDialogoNombre(dlg_func_t func) { s_funcPrueba = func; }

static int16_t al_cerrar(qdlog q, int16_t resultado)
{
    if (resultado <= 0) return 1;
    return ses_CompruebaNombre(dlg_GetTextoItem(dlg_GetItem(q, SES_ITEM_NOMBRE)));
}

int16_t ses_PideNombreSesion(char *nombre, BOOL *con_delay)
{
    ASERTO_PUNTERO(nombre);
    ASERTO_PUNTERO(con_delay);
    if (nombre == NULL || con_delay == NULL) return 0;
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, SES_DIALOGO_NOMBRE, RES_IDIOMA_DEFECTO);
    ASERTO(q != NULL);
    if (q == NULL) return 0;
    dlg_SetDatosItem(dlg_GetItem(q, SES_ITEM_MARCO), reinterpret_cast<void *>(dibuja_marco));
    dlg_SetTextoItem(q, dlg_GetItem(q, SES_ITEM_NOMBRE), nombre);
    dlg_MarcaItem(dlg_GetItem(q, SES_ITEM_RETARDO), *con_delay);
    if (s_funcPrueba != NULL) dlg_SetFuncDlog(q, s_funcPrueba);
    int16_t r = dlg_EjecutaDlogFunc(q, al_cerrar);
    int16_t aceptado = r > 0 ? 1 : 0;
    if (aceptado) {
        snprintf(nombre, SES_TAM_NOMBRE, "%s.log", dlg_GetTextoItem(dlg_GetItem(q, SES_ITEM_NOMBRE)));
        *con_delay = dlg_ItemMarcado(dlg_GetItem(q, SES_ITEM_RETARDO));
    }
    dlg_LiberaDlog(q);
    return aceptado;
}
