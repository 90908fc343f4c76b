// ep2menu.cpp - start, options and exit of the column-entry mode (ep2menu.h).
#include "ep2menu.h"
#include "datsismo.h"
#include "dxccapt.h"
#include "obcmb.h"
#include "ep2planos.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "chkobra.h"
#include "dgcalc.h"
#include "dgdatgen.h"
#include "dlginfo.h"
#include "velkio.h"
#include <string>
#include "ep2ops.h"
#include "final.h"
#include "fobra.h"
#include "lsdibujo.h"
#include "mensajes.h"
#include "obra.h"
#include "obrafich.h"
#include "odib.h"
#include "plat_base.h"
#include "recurgen.h"
#include "redib_ep.h"
#include "selobra.h"
#include "tablasob.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

// Starts, runs and ends the column-entry mode. ep_inicia_entpil2 reads the options into a record,
// swaps the resource set, builds the menus and an empty job, then either follows one of the batch
// paths or opens the last job and returns to the event loop. Paths that end the mode after the
// set-up free it with ep_libera first and call finaliza last; a mode left running ends later
// through ep_salir. Three statics carry the state between calls: the exit callback, the copied
// service table and the running flag, which tells ep_salir and ep_libera whether there is anything
// to close.
#define MODULO_FUENTE "ep2menu.cpp (ENTPIL2)"

// A hex escape takes in every hex digit that follows it. Here "\xA2" ends at the 'n'; a text where
// a letter a to f or a digit came next would need the string split in two.
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"
// The drive of the suite's job archive.
#define UNIDAD_SUITE "C:"
#define LONGITUD_TITULO 69

// Set at each entry and kept after it, because ep_salir may need it long after ep_inicia_entpil2
// has returned. NULL is allowed: finaliza then answers 0.
static ep_finaliza_t s_ep_finaliza_entpil2 = NULL;
static ep_servicios_t s_servicios = {};
static BOOL s_en_marcha = FALSO;

void ep_registra_servicios(const ep_servicios_t *servicios)
{
    // The table is copied by value, so the caller's record may go away afterwards. A pointer
    // handed out by ep_servicios stays valid and sees the new slots; NULL empties them all.
    if (servicios == NULL)
        s_servicios = ep_servicios_t{};
    else
        s_servicios = *servicios;
}

const ep_servicios_t *ep_servicios(void) { return &s_servicios; }

void ep_no_disponible(void) { di_DlogInfo("%s", NO_DISPONIBLE); }

BOOL ep_en_marcha(void) { return s_en_marcha; }

/* ---------------------------------------------------------------- options */

void ep_libera_opciones(ep_opciones_t *op)
{
    // Both strings belong to the record. Clearing the whole record afterwards makes a second call
    // harmless, but it also resets the flags, so an option still needed must be read before this
    // call.
    if (op->ruta != NULL) cad_libera(op->ruta);
    if (op->script != NULL) cad_libera(op->script);
    *op = ep_opciones_t{};
}

static BOOL es_opcion(const char *a) { return a != NULL && (a[0] == '/' || a[0] == '-' || a[0] == '$'); }

// One pass over the list: entries without an option mark are skipped, unknown letters are ignored,
// and a later name or script replaces an earlier one, whose string is freed. The two whole words
// are compared before the first letter is looked at, since "/ANTIGUA" would otherwise count as 'A'
// and set both kinds.
BOOL ep_lee_opciones(int argc, const char *const *argv, ep_opciones_t *op)
{
    *op = ep_opciones_t{};
    for (int i = 0; i < argc; i++) {
        const char *a = argv != NULL ? argv[i] : NULL;
        if (!es_opcion(a)) continue;
        const char *t = a + 1;
        if (strcasecmp(t, "ANTIGUA") == 0) {
            // the old job's name, its drive (at most 2 characters) and "1" or "0"
            const BOOL hay = i + 3 < argc && argv[i + 1] != NULL && argv[i + 2] != NULL && argv[i + 3] != NULL;
            // With argc 4 and the word at i = 0, i + 3 is 3 and still inside the list; with argc 3
            // hay is FALSO and the || stops before any parameter is read. The drive is held to 2
            // characters because unidad has room for 3 with its terminator.
            if (!hay || strlen(argv[i + 2]) >= 3 || (strcmp(argv[i + 3], "1") != 0 && strcmp(argv[i + 3], "0") != 0)) {
                di_DlogError("%s", 0, "Par\xA0metros de /ANTIGUA incorrectos: obra, unidad y 1 o 0");
                ep_libera_opciones(op);
                return FALSO;
            }
            if (op->ruta != NULL) cad_libera(op->ruta);
            op->ruta = cad_duplica(argv[i + 1]);
            snprintf(op->unidad, sizeof op->unidad, "%s", argv[i + 2]);
            op->en_disquetes = argv[i + 3][0] == '1' ? CIERTO : FALSO;
            op->spawner = CIERTO;
            // Skips the three parameters, so that a job name beginning with '/' or '-' is not read
            // again as an option; the loop's own i++ then moves to the next entry.
            i += 3;
            continue;
        }
        if (strcasecmp(t, "NUEVA") == 0) {
            op->spawner = op->nueva = CIERTO;
            continue;
        }
        // The cast matters: toupper is undefined for negative values, which accented letters have
        // where char is signed.
        switch (toupper((unsigned char)t[0])) {
        case 'E':
            op->con_estructura = CIERTO;
            break;
        case 'C':
            op->con_conductos = CIERTO;
            break;
        case 'A':
            op->con_estructura = op->con_conductos = CIERTO;
            break;
        case 'L':
            // "/L:OBRA" leaves "OBRA" in ruta and "C:" in unidad. spawner is not touched, and that
            // is how the entry tells this batch check from "/ANTIGUA". Without the colon the
            // option is ignored.
            if (t[1] == ':') {
                if (op->ruta != NULL) cad_libera(op->ruta);
                op->ruta = cad_duplica(t + 2);
                snprintf(op->unidad, sizeof op->unidad, "%s", UNIDAD_SUITE);
            }
            break;
        case 'P':
            op->imprimir = CIERTO;
            break;
        case 'S':
            if (op->script != NULL) cad_libera(op->script);
            op->script = cad_duplica(t[1] == ':' ? t + 2 : "script");
            break;
        default:
            break;
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- title */

void ep_texto_titulo(const obra_t *obra, char *buffer, size_t longitud, int16_t *tinta, int16_t *fondo)
{
    // With a zero length, longitud - 1 would wrap to the largest size_t. Nothing is written in
    // that case, not even the colours, so the caller should give them a value first.
    if (longitud == 0) return;
    const size_t maximo = longitud - 1 < LONGITUD_TITULO ? longitud - 1 : LONGITUD_TITULO;
    buffer[0] = '\0';
    if (obra->nombre != NULL) {
        const char *t1 = obra->titulo_1 != NULL ? obra->titulo_1 : "";
        char *abreviada = NULL;
        const char *ruta = obra->nombre;
        // The 3 is the separator with its two spaces. A first title of 36 characters and a path of
        // 30 make 69 and stay whole; 40 and 30 make 73 and the path is shortened. If that is still
        // too long, snprintf cuts the end.
        if (strlen(t1) + strlen(ruta) + 3 >= LONGITUD_TITULO + 1) ruta = abreviada = vdir_ruta_abreviada(obra->nombre);
        std::string t = std::string(t1) + " \xB3 " + (ruta != NULL ? ruta : "");
        snprintf(buffer, maximo + 1, "%s", t.c_str());
        if (abreviada != NULL) cad_libera(abreviada);
        *tinta = 7;
        *fondo = 10;
    } else {
        const char *t = msg_texto_actual(obra_es_de_estructura(obra) ? 1455 : 1456);
        snprintf(buffer, maximo + 1, "%s", t != NULL ? t : "");
        *tinta = 7;
        *fondo = 2;
    }
}

void ep_pon_titulo(obra_t *obra)
{
    char t[LONGITUD_TITULO + 1];
    int16_t tinta = 7, fondo = 2;
    ep_texto_titulo(obra, t, sizeof t, &tinta, &fondo);
    mens_pon_textos(t, NULL, tinta, fondo);
}

/* ---------------------------------------------------------------- finish and leave */

void ep_libera(obra_t *obra)
{
    obra_libera_combinaciones(obra);
    obra_libera(obra);
    dxc_captura_aplicacion(FALSO);
    redib_ep_desactiva();
    ls_registra_funciones_dibujo(NULL, NULL, NULL);
    ep_quita_menus();
    // The flag guards the resource set: a second call must not close a set that the floor program
    // has opened again since.
    if (s_en_marcha) res_CierraRecursos();
    s_en_marcha = FALSO;
}

static int finaliza(int codigo)
{
    ep_finaliza_t f = s_ep_finaliza_entpil2;
    return f != NULL ? f(codigo) : 0;
}

BOOL ep_salir(obra_t *obra, BOOL preguntar, BOOL finalizar)
{
    // ep_libera lowers the flag, so a second request to leave stops here and the exit callback is
    // not called again.
    if (!s_en_marcha) return FALSO;
    char *titulo = msg_expande("#745#");
    char *pregunta = msg_expande("#828#");
    BOOL seguir = CIERTO;
    // A job without a name is at most asked about, not saved. For a named one the check comes
    // first in its condition and so runs in every case, answering CIERTO when something fails.
    // That failure keeps the mode open only with finalizar set and preguntar not; otherwise the
    // job is saved in spite of it, unless the user declines.
    if (obra->nombre == NULL) {
        if (preguntar) seguir = final_pregunta(NULL, titulo, pregunta) == 1 ? CIERTO : FALSO;
    } else if (obra_comprueba_antes_de_calcular(obra, 4, NULL) && finalizar && !preguntar) {
        seguir = FALSO;   // the check has shown its message: the mode stays
    } else {
        if (preguntar) seguir = final_pregunta(NULL, titulo, pregunta) == 1 ? CIERTO : FALSO;
        if (seguir) obra_graba(obra);
    }
    cad_libera(titulo);
    cad_libera(pregunta);
    if (!seguir) return FALSO;
    // Done before ep_libera, because the job's name is still needed here.
    if (obra->nombre != NULL) obra_graba_como_ultima_obra(obra);
    ep_libera(obra);
    if (finalizar) finaliza(0);
    return CIERTO;
}

/* ---------------------------------------------------------------- entry */

// The first line of the new job's folder file, without its line end; FALSO
// (reported) when the file cannot be read.
static BOOL lee_carpeta_nueva(char *carpeta, size_t longitud)
{
    FILE *f = lc_fopen_sin_control(EP_FICHERO_NUEVA, "r");
    if (f == NULL) {
        di_DlogError("No se puede leer el fichero %s", 0, EP_FICHERO_NUEVA);
        return FALSO;
    }
    // An empty file gives an empty folder and still CIERTO; only a file that cannot be opened
    // counts as a failure.
    carpeta[0] = '\0';
    if (fgets(carpeta, (int)longitud, f) == NULL) carpeta[0] = '\0';
    fclose(f);
    size_t n = strlen(carpeta);
    while (n > 0 && (carpeta[n - 1] == '\n' || carpeta[n - 1] == '\r')) carpeta[--n] = '\0';
    return CIERTO;
}

static void pon_obra(obra_t *obra)
{
    ep_pon_titulo(obra);
    ls_ventana_total();
    ep_actualiza_menu(obra);
}

int ep_inicia_entpil2(obra_t *obra, int argc, const char *const *argv, ep_finaliza_t fin)
{
    s_ep_finaliza_entpil2 = fin;
    ep_opciones_t op;
    // Nothing has been set up yet and the record is already empty, so this exit calls the callback
    // alone, without ep_libera.
    if (!ep_lee_opciones(argc, argv, &op)) return finaliza(0);
    if (!op.con_estructura && !op.con_conductos) {
        if (!op.spawner) {
            ep_libera_opciones(&op);
            aviso_interno_y_salir(4, "No se ha especificado el tipo de obra (/E, /C o /A)", 0);
        }
        op.con_estructura = CIERTO;
    }
    // set-up: the floor mode's resource set gives way to the mode's (the
    // floor program opens its own again when the mode ends)
    res_CierraRecursos();
    res_InicRecursos(EP_RECURSOS, res_IdiomaActual());
    // Raised as soon as the mode's resource set is open, since ep_libera closes the set only while
    // the flag is up; the exits below rely on it.
    s_en_marcha = CIERTO;
    ep_crea_menus(op.con_estructura, op.con_conductos);
    obra_crea(obra, op.con_estructura, op.con_conductos);
    // the job's point set snaps to the contours' sides: the status line's
    // snap button is available while the mode runs
    dxc_captura_aplicacion(CIERTO);
    // Must follow obra_crea: it reads the job's name and group list, and it records the job that
    // the menu rows will work on.
    ep_actualiza_menu(obra);
    odib_quita_vista();
    redib_ep_registra(obra);
    ls_ventana_total();
    ep_pon_titulo(obra);

    const ep_servicios_t *s = ep_servicios();
    // "/ANTIGUA" and "/L" both arrive here. A refused "/L" ends with 4 and a refused "/ANTIGUA"
    // with 0; an empty slot ends with 0 for either.
    if (op.ruta != NULL) {
        if (s->importa_antigua == NULL || !s->importa_antigua(obra, op.ruta, op.unidad, op.en_disquetes)) {
            // a refused import (said by it) fails a batch check; without the
            // service the run goes on as "not available"
            const BOOL refusada = s->importa_antigua != NULL && !op.spawner;
            if (s->importa_antigua == NULL) ep_no_disponible();
            ep_libera_opciones(&op);
            ep_libera(obra);
            return finaliza(refusada ? 4 : 0);
        }
        pon_obra(obra);
        if (!op.spawner) {
            // batch check: the static seismic codes go first; saved
            // whatever the check gives
            if (obra->sismo != NULL) datsismo_anula_nte_rsa_italia(obra->sismo);
            // CIERTO means that a check failed, which gives 4. The answer is kept in a variable
            // because the job is freed before the callback runs.
            const BOOL mal = obra_comprueba_antes_de_calcular(obra, 4, NULL);
            obra_graba(obra);
            ep_libera_opciones(&op);
            ep_libera(obra);
            return finaliza(mal ? 4 : 1);
        }
    }
    if (op.spawner) {
        char carpeta[260] = "";
        // Only "/NUEVA" without an old job needs the folder. After "/ANTIGUA" carpeta stays empty
        // and the dialog opens on the job just brought over.
        if (op.nueva && op.ruta == NULL && !lee_carpeta_nueva(carpeta, sizeof carpeta)) {
            ep_libera_opciones(&op);
            ep_libera(obra);
            return finaliza(0);
        }
        if (!dgdatgen_datos_generales(obra, carpeta)) {
            ep_libera_opciones(&op);
            ep_libera(obra);
            return finaliza(0);
        }
        if (op.nueva && op.ruta == NULL) {
            // the name typed becomes the new job's path: folder, name and
            // the kind's extension (written when the mode saves it)
            char ruta[VELK_MAX_PATH];
            if (!obra_nombre_fichero(carpeta, obra->nombre, obra->con_estructura, obra->con_conductos, ruta,
                                     sizeof ruta)) {
                di_DlogError("La ruta de la obra no cabe: %s", 0, obra->nombre);
                ep_libera_opciones(&op);
                ep_libera(obra);
                return finaliza(0);
            }
            // The path was built from obra->nombre, so the old string can be freed only now that
            // ruta is complete.
            cad_libera(obra->nombre);
            obra->nombre = cad_duplica(ruta);
        }
        ep_pon_titulo(obra);
        ep_actualiza_menu(obra);
    }
    // Scripts are handled before the last job is looked for, so a script starts on the empty job
    // made by the set-up.
    if (op.script != NULL) {
        ASERTO_TEXTO(!op.spawner, "!spawner");
        // a script that could not run is not a run done
        const BOOL hecho = s->ejecuta_script != NULL;
        if (hecho) s->ejecuta_script(obra, op.script);
        else ep_no_disponible();
        ep_libera_opciones(&op);
        ep_libera(obra);
        return finaliza(hecho ? 1 : 0);
    }
    // a last job this program refuses is said, and the mode starts without a job
    if (!op.spawner && op.ruta == NULL && selobra_lee_obra(obra, NULL, obra_abre_ultima_obra) == SELOBRA_LEIDA) {
        obra_compara_tablas(obra);   // the job's tables against the installed ones, before anything uses them
        ep_pon_titulo(obra);
        ls_ventana_total();
        ep_vuelve_de_planos(obra);   // a plans run that waited for the beam drawings
        ep_actualiza_menu(obra);
        if (op.imprimir) {
            if (s->imprime_listados != NULL)
                s->imprime_listados(obra);
            else
                ep_no_disponible();
            ep_libera_opciones(&op);
            ep_libera(obra);
            return finaliza(1);
        }
    }
    // The mode stays alive from here on. The 0 is returned without calling the callback, which is
    // left for ep_salir.
    ep_libera_opciones(&op);
    return 0;
}
