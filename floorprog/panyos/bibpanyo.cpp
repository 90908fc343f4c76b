// bibpanyo.cpp - floor-type libraries of the panel-kind dialog and the
// library dialog (see bibpanyo.h).
//
// Module state: s_b, the record of the library dialog that is open (NULL
// between openings), and s_celda, the text of the cell served last.
#define MODULO_FUENTE "bibpanyo (UNIDIR)"

#include "bibpanyo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "caseton.h"
#include "dlgcaset.h"
#include "alvfab.h"
#include "bucledlg.h"
#include "dgalveop.h"
#include "detforj.h"
#include "dgfabalv.h"
#include "dlginfo.h"
#include "gp.h"
#include "listaitm.h"
#include "obra.h"
#include "obrapath.h"
#include "recurgen.h"
#include "sonido.h"
#include "textuni.h"
#include "tipforja.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkfile.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"

#define BIB_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
// The name buffers here are declared BIB_MAX_NOMBRE + 1 long, to leave room for the closing zero,
// so raising the limit widens them with it.
#define BIB_MAX_NOMBRE 8

// Items 3, 4 and 5 must stay consecutive: refresca_biblioteca shows or hides them in one call, as
// the range from IT_BIB_TEXTO to IT_BIB_DIBUJO.
enum { IT_BIB_ACEPTAR = 0, IT_BIB_LISTA = 2, IT_BIB_TEXTO = 3, IT_BIB_TEXTO2 = 4, IT_BIB_DIBUJO = 5, IT_BIB_BORRAR = 6 };

static const char *texto_unidir(uint16_t n)
{
    // A text missing from the catalogue becomes an empty string, so callers can pass the result
    // straight to a %s conversion.
    const char *t = msg_texto(TU_CATALOGO_UNIDIR, n);
    return t != NULL ? t : "";
}

// Whatever is not the one-way or the waffle list falls through to "alv", so a new list needs its
// own case here.
static const char *extension(int16_t li) { return li == GP_LI_FORJADO_UNI ? "tfo" : li == GP_LI_RETICULAR ? "cas" : "alv"; }

// New string: the job's path of a type of list li.
static char *ruta_obra(int16_t li, const char *nombre)
{
    // NULL when the panel dialog has no data, the job has no name or no type name is given;
    // callers test for it before using the path.
    const datos_gestion_panyos_t *g = gp_datos_dialogo();
    if (g == NULL || g->nombre_obra == NULL || nombre == NULL) return NULL;
    // A waffle type "C25" gives the file name "C25.cas", which opath_fichero_dat then places in
    // the job. The caller frees the path.
    char *f = cad_formato("%s.%s", nombre, extension(li));
    char *r = opath_fichero_dat(g->nombre_obra, f);
    cad_libera(f);
    return r;
}

// The destination replaced by a copy of the origin through a temporary file;
// a failure is reported and leaves the destination as it was.
static BOOL copia_segura(const char *origen, const char *destino)
{
    if (fich_copia_sustituyendo(origen, destino)) return CIERTO;
    di_DlogInfo("No se pudo copiar %s en %s", origen, destino);
    return FALSO;
}

/* ---------------------------------------------------------------- the dialog's lists */

static gp_lista_t *lista(int16_t li) { return &gp_datos_dialogo()->listas[li]; }

// The pointer returned belongs to the list and dies when quita removes that entry; copy it if it
// must outlive a deletion.
static const char *seleccionado(int16_t li)
{
    const gp_lista_t *l = lista(li);
    return l->seleccion >= 0 && l->seleccion < l->numero ? l->nombres[l->seleccion] : NULL;
}

// Position of the first entry equal to the name without regard to case, or -1.
static int16_t en_lista(int16_t li, const char *nombre)
{
    const gp_lista_t *l = lista(li);
    for (int16_t i = 0; i < l->numero; i++)
        if (cad_cadenas_iguales_may_o_min(l->nombres[i], nombre)) return i;
    return -1;
}

// The name added in its sorted place and selected, unless the list has it.
static void anyade(int16_t li, const char *nombre)
{
    gp_lista_t *l = lista(li);
    int16_t i = en_lista(li, nombre);
    if (i < 0) {
        // Positions are int16_t, so a full list refuses the new name and keeps its selection.
        if (l->numero >= INT16_MAX) return;
        l->nombres = (char **)mem_realloc(l->nombres, (size_t)(l->numero + 1) * sizeof(char *));
        i = l->numero;
        // Entries greater than the new name shift up one place until its slot is free. Adding B to
        // A, C starts at i = 2, moves C there, stops at i = 1 because A is smaller, and stores B
        // between them. strcmp orders by character code, so lower case sorts after upper case,
        // although en_lista ignores case.
        while (i > 0 && strcmp(l->nombres[i - 1], nombre) > 0) {
            l->nombres[i] = l->nombres[i - 1];
            i--;
        }
        l->nombres[i] = cad_duplica(nombre);
        l->numero++;
    }
    // Here i is either the entry found or the one just inserted, so an existing name is simply
    // selected.
    l->seleccion = i;
}

// The entry taken out; the selection stays within the list.
static void quita(int16_t li, int16_t i)
{
    gp_lista_t *l = lista(li);
    if (i < 0 || i >= l->numero) return;
    cad_libera(l->nombres[i]);
    // With 4 entries and i = 1, the 2 pointers after it move down; for the last entry the count is
    // 0 and nothing moves.
    memmove(&l->nombres[i], &l->nombres[i + 1], (size_t)(l->numero - i - 1) * sizeof(char *));
    l->numero--;
    // An emptied list goes back to a NULL array, from which the mem_realloc in anyade can start
    // again. Otherwise the selection index stays, so removing the selected entry selects the one
    // that followed it, or the new last one.
    if (l->numero == 0) {
        mem_free(l->nombres);
        l->nombres = NULL;
        l->seleccion = -1;
    }
    else if (l->seleccion >= l->numero) l->seleccion = (int16_t)(l->numero - 1);
}

/* ---------------------------------------------------------------- names */

uint16_t gp_nombre_nuevo_valido(int16_t li, const char *nombre)
{
    // The result is the number of the text that explains the refusal, or 0 for a usable name: 1673
    // for a bad name, 1672 for one whose file is already in the job. The length is checked before
    // the copy, so b never cuts the name.
    char b[64];
    if (nombre == NULL || strlen(nombre) > BIB_MAX_NOMBRE) return 1673;
    snprintf(b, sizeof b, "%s", nombre);
    if (!vdir_nombre_base_valido(b)) return 1673;
    char *r = ruta_obra(li, b);
    // Without a job path the name counts as free; the callers build the path again and stop there
    // if it is NULL.
    const BOOL existe = r != NULL && vdir_existe_fichero(r);
    if (r != NULL) cad_libera(r);
    return existe ? 1672 : 0;
}

// The name box; CIERTO with a name that may be used, in nombre.
static BOOL pide_nombre(int16_t li, uint16_t titulo, uint16_t texto, char nombre[BIB_MAX_NOMBRE + 1])
{
    char b[64];
    snprintf(b, sizeof b, "%s", texto_unidir(563));
    if (!di_DlogEditTexto(texto_unidir(titulo), texto_unidir(texto), b, NULL)) return FALSO;
    // Leading spaces are skipped before the check. Trailing ones stay in the name and count
    // towards the eight characters.
    char *p = b;
    while (*p == ' ') p++;
    const uint16_t refusal = gp_nombre_nuevo_valido(li, p);
    if (refusal != 0) {
        sonido_pitido(2);
        di_DlogError("%s", 0, texto_unidir(refusal));
        return FALSO;
    }
    const size_t n = strlen(p) <= BIB_MAX_NOMBRE ? strlen(p) : BIB_MAX_NOMBRE;   // checked above
    memcpy(nombre, p, n);
    nombre[n] = '\0';
    // Only the plain letters a to z are raised; other characters stay as typed.
    for (char *c = nombre; *c != '\0'; c++)
        if (*c >= 'a' && *c <= 'z') *c = (char)(*c - 'a' + 'A');
    return CIERTO;
}

/* ---------------------------------------------------------------- one-way types */

static void gp_nuevo_forjado_uni(void)
{
    char nombre[BIB_MAX_NOMBRE + 1];
    if (!pide_nombre(GP_LI_FORJADO_UNI, 1678, 1679, nombre)) return;
    char *r = ruta_obra(GP_LI_FORJADO_UNI, nombre);
    // There is no origin to read, so the dialog starts a new type that goes to r. The name enters
    // the list only if the dialog reports success, so a cancelled one leaves no entry behind.
    if (r != NULL && tipforja_dialogo(NULL, r, 1)) anyade(GP_LI_FORJADO_UNI, nombre);
    if (r != NULL) cad_libera(r);
}

static void gp_modifica_forjado_uni(const char *nombre)
{
    char *r = ruta_obra(GP_LI_FORJADO_UNI, nombre);
    // Origin and destination are the same path, so the type is edited in place. The list already
    // has the name, and the result is not needed.
    if (r != NULL) tipforja_dialogo(r, r, 0);
    if (r != NULL) cad_libera(r);
}

static void gp_copia_forjado_uni(const char *origen)
{
    char nombre[BIB_MAX_NOMBRE + 1];
    if (!pide_nombre(GP_LI_FORJADO_UNI, 1680, 1679, nombre)) return;
    char *de = ruta_obra(GP_LI_FORJADO_UNI, origen), *a = ruta_obra(GP_LI_FORJADO_UNI, nombre);
    // The dialog opens on the origin but writes to the new path, so the user can change the copy
    // before it is stored and the original file stays as it was.
    if (de != NULL && a != NULL && tipforja_dialogo(de, a, 0)) anyade(GP_LI_FORJADO_UNI, nombre);
    if (de != NULL) cad_libera(de);
    if (a != NULL) cad_libera(a);
}

/* ---------------------------------------------------------------- waffle domes */

// The waffle-block dialog on cas; an accepted record is written under
// nombre into the job's data folder.  CIERTO when it was written.
static BOOL edita_caseton(const caseton_t *cas, const char *nombre)
{
    // The dialog hands back a separate record, freed here; cas remains the caller's to free.
    caseton_t *editado = dcas_dialogo_caseton(cas, NULL, 1);
    if (editado == NULL) return FALSO;
    // The name is set after the dialog, so the record carries the same name as the file it is
    // written to, whatever the dialog left in it.
    cas_asigna_nombre(nombre, editado);
    const BOOL grabado = cas_graba_fichero(editado, nombre, FALSO);
    cas_libera(editado);
    return grabado;
}

static void gp_nuevo_caseton(void)
{
    char nombre[BIB_MAX_NOMBRE + 1];
    if (!pide_nombre(GP_LI_RETICULAR, 1674, 1675, nombre)) return;
    caseton_t *cas = cas_crea();
    cas_asigna_nombre(nombre, cas);
    // The record needs starting values before the dialog shows it. It serves only as the dialog's
    // input and is freed whether or not the edit was accepted.
    dcas_valores_por_defecto(cas);
    if (edita_caseton(cas, nombre)) anyade(GP_LI_RETICULAR, nombre);
    cas_libera(cas);
}

// The selected dome, read from the job (from the library when only the
// library has it); NULL, reported, when neither has it.
static caseton_t *lee_caseton(const char *nombre)
{
    // Both places are checked before reading because cas_lee_fichero ends the program on a type it
    // cannot find.
    char *obra = cas_ruta_fichero(nombre, FALSO), *biblioteca = cas_ruta_fichero(nombre, CIERTO);
    const BOOL existe = (obra != NULL && vdir_existe_fichero(obra)) || (biblioteca != NULL && vdir_existe_fichero(biblioteca));
    if (obra != NULL) cad_libera(obra);
    if (biblioteca != NULL) cad_libera(biblioteca);
    if (!existe) {
        // The accented letters are hex escapes, which take in every hex digit that follows. A
        // letter from a to f placed directly after one would become part of the escape, so split
        // the string there.
        di_DlogError("El caset\xA2n %s no est\xA0 en la obra ni en la biblioteca", 0, nombre);
        return NULL;
    }
    return cas_lee_fichero(nombre, NULL, FALSO);
}

static void gp_modifica_caseton(const char *nombre)
{
    caseton_t *cas = lee_caseton(nombre);
    if (cas == NULL) return;
    // The result is written to the job even when the dome was read from the library, so modifying
    // a library dome leaves a job copy of the same name.
    edita_caseton(cas, nombre);
    cas_libera(cas);
}

static void gp_copia_caseton(const char *origen)
{
    char nombre[BIB_MAX_NOMBRE + 1];
    if (!pide_nombre(GP_LI_RETICULAR, 1676, 1675, nombre)) return;
    caseton_t *cas = lee_caseton(origen);
    if (cas == NULL) return;
    // The record takes the new name before the dialog opens, so the user edits it as the copy and
    // not as the origin.
    cas_asigna_nombre(nombre, cas);
    if (edita_caseton(cas, nombre)) anyade(GP_LI_RETICULAR, nombre);
    cas_libera(cas);
}

// Not while a panel uses the type; then the question, the job's file and
// the entry.
static void borra_tipo(int16_t li, uint16_t pregunta)
{
    const datos_gestion_panyos_t *g = gp_datos_dialogo();
    // This pointer belongs to the list entry, so quita, which frees it, has to come last, after
    // the use check and the file path.
    const char *nombre = seleccionado(li);
    ASERTO_TEXTO(nombre != NULL, "(nombre) != NULL");
    if (nombre == NULL) return;
    if (gp_tipo_en_uso(g->planta, li, nombre)) {
        di_DlogInfo("#1761#");
        return;
    }
    if (!di_DlogSiNo("%s", texto_unidir(pregunta))) return;
    char *r = ruta_obra(li, nombre);
    if (r != NULL) {
        vdir_borra_fichero_avisa(r);
        cad_libera(r);
    }
    quita(li, lista(li)->seleccion);
}
static void gp_borra_forjado_uni(void) { borra_tipo(GP_LI_FORJADO_UNI, 1681); }
static void gp_borra_caseton(void) { borra_tipo(GP_LI_RETICULAR, 1677); }
static void gp_borra_alveoplaca(void) { borra_tipo(GP_LI_ALVEOPLACAS, 1682); }

/* ---------------------------------------------------------------- hollow-core types */

static array_t *lee_fabricantes(uint16_t norma)
{
    // Without a library for this norma the array stays empty, and callers treat that like a
    // library with no types. The array is released with alveopla_libera_fabricantes.
    array_t *f = arr_CrearPunteros();
    if (alveopla_existe_biblioteca(norma)) alveopla_fabricantes(f, FALSO, norma);
    return f;
}

static void gp_consulta_alveoplaca(const char *clave)
{
    const uint16_t norma = (uint16_t)vdefObra.normaHorm;
    array_t *fabricantes = lee_fabricantes(norma);
    fabricante_t *f = alveopla_fabricante_de_alveoplaca(clave, NULL, fabricantes);
    ASERTO_TEXTO(f != NULL, "(fabricante) != NULL");
    char *r = ruta_obra(GP_LI_ALVEOPLACAS, clave);
    // alveopla_lee wants the folder and the key apart, so the job path is cut at its last
    // backslash: "D:\JOB\P20.alv" leaves "D:\JOB".
    char *carpeta = r != NULL ? cad_duplica(r) : NULL;
    char *barra = carpeta != NULL ? strrchr(carpeta, '\\') : NULL;
    if (barra != NULL) *barra = '\0';
    alveoplaca_t a{};
    // Done before the read is tried, so that alveopla_libera_datos below has a valid record even
    // when the read fails or is skipped.
    alveopla_inicializa(&a);
    if (carpeta != NULL && alveopla_lee(&a, clave, NULL, carpeta, norma)) {
        // The dialog takes the key by address, so it gets a copy of its own; clave stays the
        // caller's, and whatever k points to afterwards is freed here.
        char *k = cad_duplica(clave);
        dgalveop_edita(&a, &k, f, fabricantes, DGALVEOP_VISUALIZAR, NULL);
        cad_libera(k);
    }
    alveopla_libera_datos(&a);
    if (carpeta != NULL) cad_libera(carpeta);
    if (r != NULL) cad_libera(r);
    alveopla_libera_fabricantes(fabricantes);
}

// Manufacturers without types do not count, so a library that lists only names is still reported
// as having none.
static BOOL hay_tipos(const array_t *fabricantes)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(fabricantes); i++) {
        const fabricante_t *f = (const fabricante_t *)arr_GetPuntero(fabricantes, i);
        if (f->alveoplacas != NULL && arr_GetNumElementos(f->alveoplacas) > 0) return CIERTO;
    }
    return FALSO;
}

BOOL gp_hay_alveoplacas_fabricantes(uint16_t norma)
{
    array_t *fabricantes = lee_fabricantes(norma);
    const BOOL hay = hay_tipos(fabricantes);
    alveopla_libera_fabricantes(fabricantes);
    return hay;
}

// The array is passed by address because the dialog may change it; the caller frees it afterwards
// through that same variable.
static void mantenimiento(array_t **fabricantes, uint16_t norma)
{
    // The folder has to exist before the manufacturers' file can be created in it, and both are
    // prepared before the dialog opens.
    if (!alveopla_existe_biblioteca(norma)) {
        char *carpeta = alveopla_carpeta_biblioteca(norma);
        vdir_crea_directorio_si_no_existe(carpeta);
        cad_libera(carpeta);
        alveopla_crea_fichero_fabricantes(norma);
    }
    // CIERTO makes alveopla_fabricantes write the list instead of reading it. The write happens
    // only if the dialog returns true, and the message appears only if that write fails.
    if (dgfabalv_mantenimiento(fabricantes, norma) && !alveopla_fabricantes(*fabricantes, CIERTO, norma))
        di_DlogInfo("No se pudo grabar la lista de fabricantes de alveoplacas");
}

// A manufacturer's type copied into the job.
static void gp_importa_alveoplaca_fabricante(array_t *fabricantes, uint16_t norma)
{
    // The key comes back as a borrowed pointer: it is not freed here, and the manufacturers' array
    // must stay alive while it is used.
    const char *clave = NULL;
    if (dgfabalv_selecciona(fabricantes, &clave, norma) != 1 || clave == NULL) return;
    fabricante_t *f = alveopla_fabricante_de_alveoplaca(clave, NULL, fabricantes);
    ASERTO_TEXTO(f != NULL, "(fabricante) != NULL");
    if (f == NULL) return;
    char *biblioteca = alveopla_ruta(f, clave, norma);
    char *obra = ruta_obra(GP_LI_ALVEOPLACAS, clave);
    ASERTO_TEXTO(biblioteca != NULL, "(nomfich_biblio) != NULL");
    // The order of the tests matters: the overwrite question is asked only when the job already
    // has the file, the copy follows only a free path or a yes, and the list changes only after a
    // successful copy. For a type already listed, anyade just selects it.
    if (biblioteca != NULL && obra != NULL && (!vdir_existe_fichero(obra) || di_DlogSiNo("#265#", obra)) &&
        copia_segura(biblioteca, obra))
        anyade(GP_LI_ALVEOPLACAS, clave);
    if (biblioteca != NULL) cad_libera(biblioteca);
    if (obra != NULL) cad_libera(obra);
}

static void biblioteca_alveoplacas(int16_t boton)
{
    const uint16_t norma = (uint16_t)vdefObra.normaHorm;
    array_t *fabricantes = lee_fabricantes(norma);
    // With no types to choose from, maintenance opens whichever button was pressed, import
    // included, so that the library can be filled first.
    if (!hay_tipos(fabricantes)) {
        di_DlogInfo("%s", texto_unidir(1683));
        mantenimiento(&fabricantes, norma);
    } else if (boton == 23)
        gp_importa_alveoplaca_fabricante(fabricantes, norma);
    else
        mantenimiento(&fabricantes, norma);
    alveopla_libera_fabricantes(fabricantes);
}

/* ---------------------------------------------------------------- one-way and dome libraries */

static const char *directorio(int16_t li) { return li == GP_LI_FORJADO_UNI ? BIB_DIR_FORJADOS : BIB_DIR_CASETONES; }

static void gp_importa_de_biblioteca(int16_t li)
{
    char *nombre = bib_elige_de_biblioteca(li == GP_LI_FORJADO_UNI ? BIB_TIPO_FORJADO : BIB_TIPO_CASETON, directorio(li));
    if (nombre == NULL) return;
    char *obra = ruta_obra(li, nombre);
    // Folder and name are joined with no separator between them, so the BIB_DIR_ constants must
    // end in one.
    char *biblioteca = cad_formato("%s%s.%s", directorio(li), nombre, extension(li));
    if (obra != NULL && (!vdir_existe_fichero(obra) || di_DlogSiNo("#265#", obra)) && copia_segura(biblioteca, obra))
        anyade(li, nombre);
    if (obra != NULL) cad_libera(obra);
    cad_libera(biblioteca);
    cad_libera(nombre);
}

static void gp_exporta_a_biblioteca(int16_t li)
{
    // Using the list's own pointer is fine here, because exporting leaves the list unchanged.
    const char *nombre = seleccionado(li);
    if (nombre == NULL) return;
    char *obra = ruta_obra(li, nombre);
    char *biblioteca = cad_formato("%s%s.%s", directorio(li), nombre, extension(li));
    if (obra != NULL && (!vdir_existe_fichero(biblioteca) || di_DlogSiNo("#265#", biblioteca))) {
        // The library folder may not exist yet, so it is created before the copy. A failed copy is
        // reported by copia_segura itself.
        vdir_crea_directorios_de_fichero(biblioteca);
        copia_segura(obra, biblioteca);
    }
    if (obra != NULL) cad_libera(obra);
    cad_libera(biblioteca);
}

/* ---------------------------------------------------------------- dispatchers */

static void termina_operacion(qdlog dlg, int16_t li)
{
    // The list is defined again first, since its names may have changed, and the rest of the
    // dialog is refreshed from it afterwards.
    gp_define_lista(dlg, li);
    gp_refresca(dlg);
}

void gp_gestiona_biblioteca(qdlog dlg, int16_t boton)
{
    datos_gestion_panyos_t *g = gp_datos_dialogo();
    if (g == NULL) return;
    const int16_t li = g->iden_lista;
    ASERTO_TEXTO(li != GP_LI_NINGUNA, "datos->iden_lista != LI_NINGUNA");
    // The name is copied because an operation may delete the entry that owns it. For a list number
    // out of range, list 0 is looked at merely to keep the index within listas; the range tests
    // that follow then give NULL.
    char *nombre = seleccionado(li >= 0 && li < GP_NUM_LISTAS ? li : 0) != NULL && li >= 0 && li < GP_NUM_LISTAS
                       ? cad_duplica(seleccionado(li))
                       : NULL;
    switch (li) {
    case GP_LI_FORJADO_UNI:
        // For one-way and waffle types button 25 makes a new type, 26 modifies, 27 copies and 28
        // deletes; all but the first act on the selected one.
        switch (boton) {
        case 25: gp_nuevo_forjado_uni(); break;
        case 26: if (nombre != NULL) gp_modifica_forjado_uni(nombre); break;
        case 27: if (nombre != NULL) gp_copia_forjado_uni(nombre); break;
        case 28: gp_borra_forjado_uni(); break;
        default: ERROR_INTERNO(); break;
        }
        break;
    case GP_LI_RETICULAR:
        switch (boton) {
        case 25: gp_nuevo_caseton(); break;
        case 26: if (nombre != NULL) gp_modifica_caseton(nombre); break;
        case 27: if (nombre != NULL) gp_copia_caseton(nombre); break;
        case 28: gp_borra_caseton(); break;
        default: ERROR_INTERNO(); break;
        }
        break;
    case GP_LI_ALVEOPLACAS:
        // The same buttons mean other things for hollow-core types: 25 shows the selected one and
        // 26 deletes it. They are not created or edited here, only imported from a manufacturer.
        if (boton == 25) {
            ASERTO_TEXTO(nombre != NULL, "(nombre) != NULL");
            if (nombre != NULL) gp_consulta_alveoplaca(nombre);
        } else if (boton == 26)
            gp_borra_alveoplaca();
        else
            ERROR_INTERNO();
        break;
    default: ERROR_INTERNO(); break;
    }
    if (nombre != NULL) cad_libera(nombre);
    // The list is rebuilt after a cancelled operation too, which does no harm and spares each case
    // from reporting a change.
    if (li >= 0 && li < GP_NUM_LISTAS) termina_operacion(dlg, li);
}

void gp_biblioteca_general(qdlog dlg, int16_t boton)
{
    datos_gestion_panyos_t *g = gp_datos_dialogo();
    if (g == NULL) return;
    const int16_t li = g->iden_lista;
    ASERTO_TEXTO(li != GP_LI_NINGUNA, "datos->iden_lista != LI_NINGUNA");
    // Hollow-core types have manufacturers and their own dialogs, so this goes to a separate path.
    // For the other two lists 23 imports and 24 exports.
    if (li == GP_LI_ALVEOPLACAS) biblioteca_alveoplacas(boton);
    else if ((li == GP_LI_FORJADO_UNI || li == GP_LI_RETICULAR) && boton == 23) gp_importa_de_biblioteca(li);
    else if ((li == GP_LI_FORJADO_UNI || li == GP_LI_RETICULAR) && boton == 24) gp_exporta_a_biblioteca(li);
    else ERROR_INTERNO();
    if (li >= 0 && li < GP_NUM_LISTAS) termina_operacion(dlg, li);
}

void gp_importa_sin_tipos(qdlog dlg)
{
    datos_gestion_panyos_t *g = gp_datos_dialogo();
    if (g == NULL) return;
    // When no list is active but the panel kind is 4, the hollow-core list is meant; otherwise the
    // active list is used, and an index out of range ends the call.
    const int16_t li = g->iden_lista == GP_LI_NINGUNA && g->tipo == 4 ? GP_LI_ALVEOPLACAS : g->iden_lista;
    if (li < 0 || li >= GP_NUM_LISTAS) return;
    if (li == GP_LI_ALVEOPLACAS) biblioteca_alveoplacas(23);
    else gp_importa_de_biblioteca(li);
    gp_define_lista(dlg, li);
}

/* ---------------------------------------------------------------- the library dialog */

typedef struct datos_biblioteca_t {
    array_t *nombres;          // of owned strings, in the order of the listing
    int32_t tipo;
    // Index into nombres, or -1 when there is none to select.
    int16_t seleccion;
    // Borrowed, not copied: the string given to bib_prepara must last until bib_termina.
    const char *directorio;
    // Owned by this record; bib_termina frees it.
    qdlog dlg;
} datos_biblioteca_t;

static datos_biblioteca_t *s_b = NULL;
// Static because the list receives a pointer to it after the function has returned; the text lasts
// until the next cell is served.
static char s_celda[64];

// Reads s_b without a test, so it may be called only while a library dialog is open.
static const char *ext_biblioteca(void) { return s_b->tipo == BIB_TIPO_FORJADO ? "tfo" : "cas"; }
int16_t bib_numero(void) { return s_b != NULL ? (int16_t)arr_GetNumElementos(s_b->nombres) : 0; }
int16_t bib_seleccion(void) { return s_b != NULL ? s_b->seleccion : -1; }

// A line out of range gives an empty string. Otherwise the text belongs to the array and is freed
// when quita_nombre or bib_termina runs.
const char *bib_nombre(int16_t lin)
{
    if (s_b == NULL || lin < 0 || lin >= bib_numero()) return "";
    return (const char *)arr_GetPuntero(s_b->nombres, (uint32_t)lin);
}

static void *dato_biblioteca(int16_t id, int16_t lin, int16_t col)
{
    ASERTO_TEXTO(col == 0 && id == IT_BIB_LISTA, "col == 0 && id == LI_BIBLIOTECA");
    snprintf(s_celda, sizeof s_celda, "%s", bib_nombre(lin));
    return s_celda;
}
// The library list is only for choosing, so edits to its cells are ignored.
static void cambio_biblioteca(int16_t, int16_t, int16_t, void *) {}

static void quita_nombre(int16_t i)
{
    // The string is freed before its pointer leaves the array, while it can still be reached.
    // Removing the last of three names with selection 2 moves the selection to 1; removing the
    // first with selection 0 leaves it on the next name.
    cad_libera((char *)arr_GetPuntero(s_b->nombres, (uint32_t)i));
    arr_BorrarPuntero(s_b->nombres, (uint32_t)i);
    if (bib_numero() == 0) s_b->seleccion = -1;
    else if (s_b->seleccion >= bib_numero()) s_b->seleccion = (int16_t)(bib_numero() - 1);
}

static char *ruta_biblioteca(const char *nombre) { return cad_formato("%s%s.%s", s_b->directorio, nombre, ext_biblioteca()); }

// What follows the selection: the entry whose file has gone is reported and
// taken off first, then the texts and the section frame shown or hidden.
static void refresca_biblioteca(void)
{
    // Each pass either finds the file and stops or removes one name, so the loop ends. With
    // selection 1 of three names and that file gone, index 1 becomes the old third name, which is
    // checked in turn; if it is gone too, the selection falls to 0, and to -1 once the list is
    // empty.
    while (s_b->seleccion >= 0 && s_b->seleccion < bib_numero()) {
        char *r = ruta_biblioteca(bib_nombre(s_b->seleccion));
        const BOOL existe = vdir_existe_fichero(r);
        if (!existe) di_DlogInfo("No se encuentra el fichero %s", r);
        cad_libera(r);
        if (existe) break;
        quita_nombre(s_b->seleccion);
        if (s_b->dlg != NULL) {
            qitem l = dlg_GetItem(s_b->dlg, IT_BIB_LISTA);
            // The number of lines has changed, so the list must be told before a current cell is
            // set in it.
            li_DefineLineas(l, bib_numero(), dato_biblioteca, cambio_biblioteca);
            if (s_b->seleccion >= 0) dlg_PonCeldaActualLista(l, (uint16_t)s_b->seleccion, 0);
        }
    }
    if (s_b->dlg == NULL) return;
    const BOOL hay = s_b->seleccion >= 0 && s_b->seleccion < bib_numero();
    dlg_SetTextoItem(s_b->dlg, dlg_GetItem(s_b->dlg, IT_BIB_TEXTO2), hay ? bib_nombre(s_b->seleccion) : "");
    dlg_MuestraItems(s_b->dlg, IT_BIB_TEXTO, IT_BIB_DIBUJO, hay);
    // The section of the type highlighted, read from the installation's
    // library by the readers of the types; a dialog over another folder
    // shows none.
    qitem dibujo = dlg_GetItem(s_b->dlg, IT_BIB_DIBUJO);
    if (datos_detalle_forjado_t *d = dfj_detalle(dibujo); d != NULL) {
        const BOOL forjado = s_b->tipo == BIB_TIPO_FORJADO;
        // The readers below receive just a name and the library flag, not the folder. Without this
        // test, a dialog over another folder could draw a different type that has the same name.
        const BOOL instalada =
            cad_cadenas_iguales_may_o_min(s_b->directorio, forjado ? BIB_DIR_FORJADOS : BIB_DIR_CASETONES);
        BOOL leida = FALSO;
        if (hay && instalada && forjado) {
            leida = dfj_de_forjado_uni(d, bib_nombre(s_b->seleccion), CIERTO);
        } else if (hay && instalada) {
            // The dome reader ends the program on a type it cannot find:
            // read only the file it will look for, once it is there.
            char *r = cas_ruta_fichero(bib_nombre(s_b->seleccion), CIERTO);
            if (r != NULL && vdir_existe_fichero(r)) {
                caseton_t *c = cas_lee_fichero(bib_nombre(s_b->seleccion), NULL, CIERTO);
                if (c != NULL) {
                    dfj_de_caseton(d, c);
                    cas_libera(c);
                    leida = CIERTO;
                }
            }
            if (r != NULL) cad_libera(r);
        }
        // Clears the frame when nothing was read, so the section of the previous selection does
        // not stay under a new name.
        if (!leida) dfj_vacia(d);
        dlg_RedibujaItem(s_b->dlg, dibujo);
    }
    dlg_HabilitaItem(dlg_GetItem(s_b->dlg, IT_BIB_ACEPTAR), bib_numero() > 0);
    dlg_HabilitaItem(dlg_GetItem(s_b->dlg, IT_BIB_BORRAR), bib_numero() > 0);
}

void bib_selecciona(int16_t lin)
{
    if (s_b == NULL) return;
    // A line out of range falls back to the first name, or to -1 in an empty list.
    s_b->seleccion = lin >= 0 && lin < bib_numero() ? lin : (bib_numero() > 0 ? 0 : -1);
    if (s_b->dlg != NULL && s_b->seleccion >= 0)
        dlg_PonCeldaActualLista(dlg_GetItem(s_b->dlg, IT_BIB_LISTA), (uint16_t)s_b->seleccion, 0);
    // This may take off names whose file has gone, so callers must look at the selection again
    // afterwards instead of relying on lin.
    refresca_biblioteca();
}

static void borra_de_biblioteca(void)
{
    if (s_b->seleccion < 0 || s_b->seleccion >= bib_numero()) return;
    if (!di_DlogSiNo("%s", texto_unidir(s_b->tipo == BIB_TIPO_FORJADO ? 1681 : 1677))) return;
    // The path is built from the selected name, so it has to be ready, and the file deleted,
    // before quita_nombre frees that name.
    char *r = ruta_biblioteca(bib_nombre(s_b->seleccion));
    vdir_borra_fichero_avisa(r);
    cad_libera(r);
    quita_nombre(s_b->seleccion);
    if (s_b->dlg != NULL) {
        qitem l = dlg_GetItem(s_b->dlg, IT_BIB_LISTA);
        li_DefineLineas(l, bib_numero(), dato_biblioteca, cambio_biblioteca);
        if (bib_numero() > 0) dlg_PrimeraCeldaLista(l, 0, 0, CIERTO);
        if (s_b->seleccion >= 0) dlg_PonCeldaActualLista(l, (uint16_t)s_b->seleccion, 0);
    }
    refresca_biblioteca();
}

// A double click on a name takes it.
static void doble_clic(qdlog, qitem, int16_t lin, int16_t)
{
    if (s_b == NULL || lin < 0 || lin >= bib_numero()) return;
    bib_selecciona(lin);
    // Ending with 1 is what the functions that run the dialog read as accepted. The selection is
    // tested again because bib_selecciona may have emptied the list.
    if (s_b->seleccion >= 0) dlg_TerminaDlog(1);
}

int16_t bib_item(qdlog dlg, qitem it, qevt)
{
    if (s_b == NULL || dlg != s_b->dlg || it == NULL) return 1;
    switch (dlg_GetIdItem(it)) {
    case IT_BIB_LISTA: {
        qlista q = li_Lista(it);
        // Only a real change of row is acted on; otherwise each event on the list would check the
        // file and read the section again.
        if (q != NULL && q->edlin >= 0 && q->edlin != s_b->seleccion) bib_selecciona(q->edlin);
        break;
    }
    case IT_BIB_BORRAR: borra_de_biblioteca(); break;
    default: break;
    }
    return 1;
}

qdlog bib_prepara(int32_t tipo, const char *dir)
{
    ASERTO_TEXTO(tipo == BIB_TIPO_FORJADO || tipo == BIB_TIPO_CASETON, "tipo == 1 || tipo == 3");
    if ((tipo != BIB_TIPO_FORJADO && tipo != BIB_TIPO_CASETON) || dir == NULL) return NULL;
    // There is a single s_b, so a dialog still open is closed first, with its choice dropped.
    bib_termina(NULL, FALSO);
    qdlog dlg = res_LeeDialogo(BIB_RECURSOS, BIB_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    s_b = (datos_biblioteca_t *)mem_calloc(1, sizeof(datos_biblioteca_t));
    s_b->nombres = arr_CrearPunteros();
    s_b->tipo = tipo;
    s_b->directorio = dir;
    s_b->dlg = dlg;
    // ext_biblioteca looks at s_b->tipo, so the record has to be filled in before the pattern is
    // built, for example the folder followed by "*.tfo".
    char *patron = cad_formato("%s*.%s", dir, ext_biblioteca());
    vdir_lista_ficheros_t ficheros = {};
    vdir_lista_patron(patron, &ficheros);
    cad_libera(patron);
    for (int32_t i = 0; i < ficheros.numero; i++) {
        char *n = vdir_nombre_base(ficheros.lista[i]);
        // The base name, without folder or extension, passes to the array, which frees it later;
        // the listing itself is released just below.
        if (n != NULL) arr_AnyadirPuntero(s_b->nombres, n);
    }
    vdir_libera_lista(&ficheros);
    s_b->seleccion = bib_numero() > 0 ? 0 : -1;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, bib_item);
    dlg_SetTitulo(dlg, texto_unidir(tipo == BIB_TIPO_FORJADO ? 266 : 267));
    qitem l = dlg_GetItem(dlg, IT_BIB_LISTA);
    li_DefineLineas(l, bib_numero(), dato_biblioteca, cambio_biblioteca);
    li_SetFuncDobleClic(l, doble_clic);
    if (bib_numero() > 0) dlg_PrimeraCeldaLista(l, 0, 0, CIERTO);
    dlg_HabilitaItem(dlg_GetItem(dlg, IT_BIB_DIBUJO), FALSO);
    // The detail must be attached to the item before refresca_biblioteca runs, since that looks it
    // up to draw the first section.
    dfj_crea_detalle(dlg, dlg_GetItem(dlg, IT_BIB_DIBUJO), tipo == BIB_TIPO_FORJADO ? DFJ_UNIDIR : DFJ_RETICULAR);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_BIB_TEXTO), "");
    refresca_biblioteca();
    return dlg;
}

char *bib_termina(qdlog dlg, BOOL aceptado)
{
    // A NULL dlg closes whichever dialog is open; any other must be the open one, or nothing
    // happens.
    if (s_b == NULL || (dlg != NULL && dlg != s_b->dlg)) return NULL;
    // The chosen name is copied before the array that owns it is destroyed. The caller frees the
    // copy; NULL means cancelled or nothing selected.
    char *r = aceptado && s_b->seleccion >= 0 && s_b->seleccion < bib_numero() ? cad_duplica(bib_nombre(s_b->seleccion)) : NULL;
    arr_DestruirPunteros(s_b->nombres, [](void *p) { cad_libera((char *)p); });
    if (s_b->dlg != NULL) dlg_LiberaDlog(s_b->dlg);
    mem_free(s_b);
    s_b = NULL;
    return r;
}

char *bib_elige_de_biblioteca(int32_t tipo, const char *dir)
{
    qdlog dlg = bib_prepara(tipo, dir);
    if (dlg == NULL) return NULL;
    const BOOL aceptado = dlg_EjecutaDlog(dlg) == 1;
    // bib_termina also frees the dialog, so dlg must not be used after this call.
    return bib_termina(dlg, aceptado);
}

struct caseton_t *bcas_dialogo_biblioteca(const struct caseton_t *caseton, int modo)
{
    ASERTO_TEXTO(modo == BCAS_SELECCION, "modo == BCAS_SELECCION");
    if (modo != BCAS_SELECCION) return NULL;
    qdlog dlg = bib_prepara(BIB_TIPO_CASETON, BIB_DIR_CASETONES);
    if (dlg == NULL) return NULL;
    const char *actual = caseton != NULL ? cas_nombre(caseton) : NULL;
    // Opens on the dome the caller already has, compared without regard to case; if the library
    // lacks it, the first name stays selected.
    for (int16_t i = 0; actual != NULL && i < bib_numero(); i++)
        if (cad_cadenas_iguales_may_o_min(bib_nombre(i), actual)) {
            bib_selecciona(i);
            break;
        }
    const BOOL aceptado = dlg_EjecutaDlog(dlg) == 1;
    char *nombre = bib_termina(dlg, aceptado);
    if (nombre == NULL) return NULL;
    caseton_t *r = NULL;
    // The file is checked again after the dialog because the dome reader ends the program when it
    // is missing. The record returned is the caller's to free.
    char *ruta = cas_ruta_fichero(nombre, CIERTO);
    if (ruta != NULL && vdir_existe_fichero(ruta)) r = cas_lee_fichero(nombre, NULL, CIERTO);
    else di_DlogError("El caset\xA2n %s no est\xA0 en la biblioteca", 0, nombre);
    if (ruta != NULL) cad_libera(ruta);
    cad_libera(nombre);
    return r;
}
