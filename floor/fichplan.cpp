// fichplan.cpp - loading and saving a floor group (see fichplan.h).
#define MODULO_FUENTE "fichplan"

#include "fichplan.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bigpilar.h"
#include "dlginfo.h"
#include "escplant.h"
#include "fpe.h"
#include "leeplant.h"
#include "lps.h"
#include "obra.h"
#include "obranom.h"
#include "obrapath.h"
#include "panyo.h"
#include "alivigas.h"
#include "pantuni.h"
#include "plat_fichero.h"
#include "planta.h"
#include "progvar.h"
#include "textuni.h"
#include "trozovig.h"
#include "apoyo.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "viga.h"
#include "vikpilar.h"


// Loads a floor group from its file into a planta_uni_t and saves it back. A load takes the
// group's columns, may generate the job's shear walls on a temporary floor, passes both to the
// reader, then merges the new walls and rebuilds the panels the reader lists. A save makes the
// bytes in memory, writes a temporary file, keeps a copy of the previous one and renames the new
// one into place. Interface work goes through callbacks held in module state. Program-wide flags
// such as vdefLectPlanta, pasarAEntradaPilares and borrarEsfuerzosBarras steer both paths, so the
// order in which they are set and tested matters.
static fpl_funciones_cambios_carga_planta_t *s_funciones_cambios_carga_planta = NULL;
static fpl_paso_grabacion_t s_pasoGrabacion = NULL;
// NULL selects lpl_lee_planta when a floor is loaded.
static fpl_lector_t s_lector = NULL;
static fpl_libera_punto_guardado_t s_liberaPuntoGuardado = NULL;

// Gives pa_libera the void pointer signature that the list functions call.
static void libera_panyo(void *pa) { pa_libera((panyo_t *)pa); }

/* ---------------------------------------------------------------- callbacks of the shell */

void fpl_registra_funciones_cambios_carga_planta(fpl_generar_pantallas_t generar_pantallas,
                                                 fpl_anadir_vigas_pantallas_t anadir_vigas_pantallas,
                                                 fpl_eliminar_rotulos_t eliminar_rotulos,
                                                 fpl_pedir_correccion_vigas_t pedir_correccion_vigas,
                                                 fpl_rehacer_panyos_t rehacer_panyos, fpl_info2_t info2,
                                                 fpl_fin_mensaje_t fin_mensaje)
{
    ASERTO_PUNTERO(generar_pantallas);
    ASERTO_PUNTERO(anadir_vigas_pantallas);
    ASERTO_PUNTERO(eliminar_rotulos);
    ASERTO_PUNTERO(pedir_correccion_vigas);
    ASERTO_PUNTERO(rehacer_panyos);
    ASERTO_PUNTERO(info2);
    ASERTO_PUNTERO(fin_mensaje);
    ASERTO_TEXTO(s_funciones_cambios_carga_planta == NULL, "s_funciones_cambios_carga_planta == NULL");
    // A repeated registration reuses the block and overwrites its slots, so pointers already
    // handed out by the getter stay valid.
    if (s_funciones_cambios_carga_planta == NULL)
        s_funciones_cambios_carga_planta =
            (fpl_funciones_cambios_carga_planta_t *)mem_calloc(1, sizeof *s_funciones_cambios_carga_planta);
    fpl_funciones_cambios_carga_planta_t *f = s_funciones_cambios_carga_planta;
    f->fptr_pau_generar_pantallas_de_grupo = generar_pantallas;
    f->fptr_paun_anadir_vigas_de_pantallas_nuevas = anadir_vigas_pantallas;
    f->fptr_ope_eliminar_datos_rotulos_guardados = eliminar_rotulos;
    f->fptr_mv_pedir_correccion_vigas_mal = pedir_correccion_vigas;
    f->fptr_parehpa_rehacer_panyos = rehacer_panyos;
    f->fptr_met_info2 = info2;
    f->fptr_met_fin_mensaje = fin_mensaje;
}

void fpl_libera_funciones_cambios_carga_planta(void)
{
    ASERTO_PUNTERO(s_funciones_cambios_carga_planta);
    // Pointers obtained earlier from the getter dangle after this; the functions must be
    // registered again before a load that needs them.
    mem_free(s_funciones_cambios_carga_planta);
    s_funciones_cambios_carga_planta = NULL;
}

const fpl_funciones_cambios_carga_planta_t *fpl_funciones_cambios_carga_planta(void)
{
    // The table still belongs to this module; NULL before registration and after release.
    return s_funciones_cambios_carga_planta;
}

// A slot of the table, asserted registered and set; NULL when it is not.
#define SLOT(campo)                                                                                                 \
    (ASERTO_PUNTERO(s_funciones_cambios_carga_planta),                                                             \
     s_funciones_cambios_carga_planta != NULL ? s_funciones_cambios_carga_planta->campo : NULL)

/* ---------------------------------------------------------------- file names */

char *fpl_nombre_fichero_planta(const char *obra, uint16_t ngr, BOOL temporal)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return NULL;
    char fichero[16];
    // Group 7 gives GR007.PLN or GR007.TMP. Three digits are a minimum: 65535 gives GR65535.PLN,
    // 11 characters, which fits. Both names lie in the same folder, so a save can rename one to
    // the other.
    snprintf(fichero, sizeof fichero, "GR%03d%s", (int)ngr, temporal ? ".TMP" : ".PLN");
    return opath_ruta_fichero(obra, "DAT", fichero, CIERTO);
}

char *fpl_nombre_fichero_fus(uint16_t ngr)
{
    char fichero[16];
    snprintf(fichero, sizeof fichero, "GR%03d.FUS", (int)ngr);
    return opath_ruta_fichero(vdefObra.nombre, "TMP", fichero, CIERTO);
}

BOOL fpl_existe_fichero_planta(uint16_t ngr)
{
    char *nombre = fpl_nombre_fichero_planta(vdefObra.nombre, ngr, FALSO);
    if (nombre == NULL) return FALSO;
    // A file of zero length counts as no floor.
    const BOOL existe = vdir_existe_fichero(nombre) && vdir_longitud_fichero(nombre) > 0;
    cad_libera(nombre);
    return existe;
}

void fpl_filtra_nombre_fichero(const char *texto, char *destino, size_t tamanyo)
{
    static const char validos[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789$&#~%'()-_@^{}!";
    // For an empty text destino is left as it was, not set to an empty string, so the caller must
    // have given it a value beforehand.
    if (texto == NULL || texto[0] == '\0' || destino == NULL || tamanyo == 0) return;
    size_t n = 0;
    // The limit is the smaller of 8 characters and tamanyo - 1: a buffer of 5 takes 4 characters
    // and the terminator.
    for (; texto[n] != '\0' && n < 8 && n + 1 < tamanyo; n++) {
        const char c = texto[n];
        destino[n] = strchr(validos, c) != NULL ? c : (char)((unsigned char)c | 0x80);
    }
    destino[n] = '\0';
}

// The ".PL$" name of a ".PLN" name: its last character replaced.
static char *nombre_anterior(const char *pln)
{
    char *r = cad_duplica(pln);
    const size_t n = strlen(r);
    if (n > 0) r[n - 1] = '$';
    return r;
}

/* ---------------------------------------------------------------- progress messages */

// " %s %s" of two catalog texts and "%s %d" of the one-way text 2 and n.
static void info_progreso(fpl_info2_t info2, const char *texto, int n)
{
    if (info2 == NULL) return;
    // The count is checked before text 2 is asked for, so progress can still be shown when no
    // texts are loaded.
    const char *grupo = tu_num_textos() > 2 ? tu_texto(2) : NULL;   // no text file: the number alone
    char valor[160];
    snprintf(valor, sizeof valor, "%s %d", grupo != NULL ? grupo : "", n);
    info2(texto, valor);
}

/* ---------------------------------------------------------------- columns of a group */

lista_t *fpl_crea_pilares_grupo(uint16_t ngr)
{
    // The table is optional here: without it the columns are built in silence.
    fpl_funciones_cambios_carga_planta_t *f = s_funciones_cambios_carga_planta;
    if (f != NULL) {
        char texto[160];
        char *a = msg_expande_catalogo(TU_CATALOGO_UNIDIR, "#1338#");
        char *b = msg_expande_catalogo(TU_CATALOGO_UNIDIR, "#1339#");
        snprintf(texto, sizeof texto, " %s %s", a != NULL ? a : "", b != NULL ? b : "");
        msg_libera(a);
        msg_libera(b);
        info_progreso(f->fptr_met_info2, texto, ngr);
    }
    lista_t *pilares = l_crear();
    vdef_pilares_grupo(ngr, pilares);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp_es_rectangular(bp) || bp_es_metalico(bp)) {
            double dx = 0.0, dy = 0.0;
            bp_dimensiones(bp, &dx, &dy);
            // Remembered before the assignment replaces the pointer, then freed only if the column
            // no longer uses it.
            poligono_t *viejo = bp->poligono;
            // The outline is given as distances from the axis to each side: a 0.40 by 0.30 column
            // passes 0.20, 0.20, 0.15, 0.15 and its angle.
            bp_asigna_poligono(vik_rectangulo_pantalla(bp, dx / 2, dx / 2, dy / 2, dy / 2, bp_angulo(bp)), bp);
            if (viejo != NULL && viejo != bp->poligono) pg_libera(viejo);
        }
        bp_inicia_rotulo(NULL, NULL, bp);
    }
    // Closes the progress message opened above; both depend on the same test of f, so they stay
    // paired.
    if (f != NULL) f->fptr_met_fin_mensaje();
    return pilares;
}

/* ---------------------------------------------------------------- loading */

BOOL fpl_hay_vigas_de_pantallas_despues_de_otras_vigas(const lista_t *vigas)
{
    // One pass remembers whether a beam of another type has appeared. Wall, wall, other gives
    // FALSO; wall, other, wall gives CIERTO at the third beam. An empty list gives FALSO.
    BOOL otra = FALSO;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        if (vi_tipo((const viga_t *)l_dato(n)) == VPIL_PANTALLA) {
            if (otra) return CIERTO;
        } else {
            otra = CIERTO;
        }
    }
    return FALSO;
}

static BOOL solo_vigas_de_pantallas(const lista_t *vigas)
{
    // An empty list also answers CIERTO.
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas))
        if (vi_tipo((const viga_t *)l_dato(n)) != VPIL_PANTALLA) return FALSO;
    return CIERTO;
}

// With a floor of the group selected, only panels beside a column are
// rebuilt: a piece of theirs ends at a column support, and a drop panel
// only through a drop-panel beam.
static BOOL panyo_junto_a_pilar(const panyo_t *pa)
{
    trozo_viga_t **trozos = pa_trozos_viga(pa);
    const uint16_t n = pa_num_trozos_viga(pa);
    for (uint16_t i = 0; trozos != NULL && i < n; i++) {
        const trozo_viga_t *t = trozos[i];
        if (t == NULL) continue;
        const BOOL enPilar = (t->apOrg != NULL && t->apOrg->tipo == APO_PILAR) ||
                             (t->apExt != NULL && t->apExt->tipo == APO_PILAR);
        // For a drop panel the same piece must both touch a column and belong to a BABACO beam;
        // two different pieces meeting one condition each do not count.
        if (enPilar && (!pa_abaco(pa) || (t->viga != NULL && vi_tipo(t->viga) == BABACO))) return CIERTO;
    }
    return FALSO;
}

// The shear walls the job defines for the group, generated on a temporary
// floor before the file is read.
typedef struct {
    // NULL also tells fpl_carga_planta that nothing was generated and that there is nothing to
    // integrate.
    lista_t *pantallas;          // generated shear walls (the floor takes the list), or NULL
    lista_t *vigas;              // their beams (an empty list when none)
    lista_t *pantallasNuevas;    // copies the reader leaves with the new ones
    lista_t *vigasNuevas;
    // Entries follow the order of the generated shear walls; integra_pantallas pairs the two lists
    // by position.
    lista_t *panyosDePantallas;  // per generated shear wall its panel list or NULL
} pantallas_generadas_t;

// Changes the caller's column list in place: old shear-wall columns are taken out and freed, and
// the generation on the temporary floor puts the current ones in. The results are then moved from
// that floor into g before it is deleted.
static void genera_pantallas(lista_t *pilares, uint16_t ngrOrigen, uint16_t ngrDestino, pantallas_generadas_t *g)
{
    if (vdefLectPlanta == CARGA_PLANTA_COPIA) ASERTO_TEXTO(ngrOrigen != ngrDestino, "numGrupoOrigen != numGrupoDestino");
    else ASERTO_TEXTO(ngrOrigen == ngrDestino, "numGrupoOrigen == numGrupoDestino");
    for (nodo_lista_t *n = l_primero(pilares); n != NULL;) {
        // The next node is fetched first because the current one may be extracted below.
        nodo_lista_t *sig = l_siguiente(n, pilares);
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp_es_de_pantalla(bp)) {
            l_extraer(n, pilares);
            bp_libera(bp);
        }
        n = sig;
    }
    fpl_generar_pantallas_t generar = SLOT(fptr_pau_generar_pantallas_de_grupo);
    char *nombre = obra_nombre_grupo_o_cimentacion(&vdefObra, ngrDestino);
    // The temporary floor borrows the caller's column list; it is detached again before the floor
    // is deleted.
    planta_uni_t *tmp = pl_crea(pilares, NULL, NULL, nombre, vdef_numplantas_grupo(ngrDestino), 0.0, 0.0, NULL, NULL,
                                NULL, l_crear(), ngrDestino, &vdefObra);
    cad_libera(nombre);
    g->panyosDePantallas = l_crear();
    if (generar != NULL) {
        // Whatever the callback does to this flag is undone, because a nonzero value makes the
        // next successful save delete the job's stored forces.
        const uint8_t borrar = borrarEsfuerzosBarras;
        generar(vdef_num_pantallas(), ngrDestino, tmp, g->panyosDePantallas);
        borrarEsfuerzosBarras = borrar;
    }
    if (!l_vacia(tmp->pantallas)) {
        g->pantallas = tmp->pantallas;
        g->vigas = tmp->vigas;
        // Fresh empty lists take the place of the moved ones, so deleting the temporary floor does
        // not free the walls and beams now held by g.
        tmp->pantallas = l_crear();
        tmp->vigas = l_crear();
        l_destruir(tmp->panyos);   // the panels stay in the panel lists
        tmp->panyos = l_crear();
        // Separate lists, since the reader reduces these to the new elements while the full lists
        // are passed to it as well.
        g->pantallasNuevas = l_copiar(g->pantallas);
        g->vigasNuevas = l_copiar(g->vigas);
    } else {
        for (nodo_lista_t *n = l_primero(g->panyosDePantallas); n != NULL; n = l_siguiente(n, g->panyosDePantallas))
            if (l_dato(n) != NULL) l_destruir((lista_t *)l_dato(n));
        l_destruir(g->panyosDePantallas);
        g->panyosDePantallas = NULL;
        // The beams are an empty list and not NULL because both the reader and the clean-up after
        // a failed read are given it.
        g->vigas = l_crear();
    }
    tmp->pilares = NULL;   // the list, now with the shear-wall columns, is the caller's
    pl_borra(tmp);
}

// The generated shear walls once the file is read: the panels of the new
// ones join the floor, the new beams are added through the shell.
static void integra_pantallas(planta_uni_t *pl, uint16_t ngrDestino, pantallas_generadas_t *g)
{
    pl->nGrupo = ngrDestino;
    // New walls are not yet in the group's file, so the floor counts as changed.
    if (!l_vacia(g->pantallasNuevas)) pl->hayCambios = 1;
    ASERTO_TEXTO(l_longitud(g->panyosDePantallas) == l_longitud(pl->pantallas),
                 "l_longitud(panyosDePantallas) == l_longitud(pantallas)");
    nodo_lista_t *np = l_primero(g->panyosDePantallas);
    // Walks both lists in step: the third panel list belongs to the third shear wall. Reordering
    // either list before this point would give panels to the wrong wall.
    for (nodo_lista_t *ns = l_primero(pl->pantallas); ns != NULL && np != NULL;
         ns = l_siguiente(ns, pl->pantallas), np = l_siguiente(np, g->panyosDePantallas)) {
        lista_t *panyos = (lista_t *)l_dato(np);
        if (panyos == NULL) continue;
        // The reader has left only the new walls in pantallasNuevas, so finding the wall there
        // decides whether its generated panels are kept.
        const BOOL nueva = l_buscar(l_condicion_igual, l_dato(ns), g->pantallasNuevas) != NULL;
        for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(n);
            if (nueva) {
                pa_asigna_planta(pl, pa);
                l_insertar_cola(pa, pl->panyos);
            } else {
                // Panels generated for a wall that is not new do not join the floor and have no
                // other owner.
                pa_libera(pa);
            }
        }
    }
    // Panel lists of shear walls past the floor's (a broken count) are freed with their panels.
    for (; np != NULL; np = l_siguiente(np, g->panyosDePantallas))
        if (l_dato(np) != NULL) l_recorrer(libera_panyo, (lista_t *)l_dato(np));
    // Only the lists go here: by now their panels either belong to the floor or have been freed.
    for (nodo_lista_t *n = l_primero(g->panyosDePantallas); n != NULL; n = l_siguiente(n, g->panyosDePantallas))
        if (l_dato(n) != NULL) l_destruir((lista_t *)l_dato(n));
    l_destruir(g->panyosDePantallas);
    // Cleared so that libera_generadas does not free panels that now belong to the floor.
    g->panyosDePantallas = NULL;

    if (!l_vacia(g->vigasNuevas)) {
        fpl_anadir_vigas_pantallas_t anadir = SLOT(fptr_paun_anadir_vigas_de_pantallas_nuevas);
        // When the callback answers CIERTO the floor is marked unchanged and pasarAEntradaPilares
        // is raised. That flag skips the save just below and, back in fpl_carga_planta, the
        // rebuilding of panels.
        if (anadir != NULL && anadir(pl, g->vigasNuevas, ngrDestino)) {
            pl->hayCambios = 0;
            pasarAEntradaPilares = 1;
        }
        // A copy between groups is excluded, so the destination's stored label data is left alone
        // and nothing is saved here.
        if (vdefLectPlanta != CARGA_PLANTA_COPIA && !pasarAEntradaPilares) {
            fpl_eliminar_rotulos_t eliminar = SLOT(fptr_ope_eliminar_datos_rotulos_guardados);
            if (eliminar != NULL) eliminar(ngrDestino);
            if (solo_vigas_de_pantallas(pl->vigas)) {
                // Must precede the save, which would otherwise delete the stored forces if the
                // flag had been raised.
                borrarEsfuerzosBarras = 0;
                ASERTO(progEje == PUNIDIR);
                fpl_graba_planta(ngrDestino, pl);
                pl->hayCambios = 0;
            }
        }
    }
}

// Frees what is still held in g and resets it. The pantallas list is not touched: the loaded
// floor, or the one made after a failed read, has it. Panels are freed with their lists only when
// integra_pantallas has not run, as after a failed read.
static void libera_generadas(pantallas_generadas_t *g)
{
    if (g->vigas != NULL) l_destruir(g->vigas);
    if (g->pantallasNuevas != NULL) l_destruir(g->pantallasNuevas);
    if (g->vigasNuevas != NULL) l_destruir(g->vigasNuevas);
    if (g->panyosDePantallas != NULL) {
        for (nodo_lista_t *n = l_primero(g->panyosDePantallas); n != NULL; n = l_siguiente(n, g->panyosDePantallas))
            if (l_dato(n) != NULL) l_destruir_con_datos(libera_panyo, (lista_t *)l_dato(n));
        l_destruir(g->panyosDePantallas);
    }
    *g = pantallas_generadas_t{};
}

// Passing NULL goes back to the standard reader.
void fpl_asigna_lector(fpl_lector_t lector) { s_lector = lector; }
void fpl_registra_libera_punto_guardado(fpl_libera_punto_guardado_t funcion) { s_liberaPuntoGuardado = funcion; }

planta_uni_t *fpl_carga_planta(uint16_t ngrOrigen, lista_t *pilares, uint16_t ngrDestino, int16_t modo)
{
    (void)modo;   // every caller passes 0: the reader has no modes
    // The file read is that of the source group; the floor is built for ngrDestino, which differs
    // when a group is copied.
    char *nombre = fpl_nombre_fichero_planta(vdefObra.nombre, ngrOrigen, FALSO);
    if (nombre == NULL) return NULL;
    FILE *fichero = lc_fopen(nombre, "rb", MODULO_FUENTE, __LINE__);
    // Each load starts with the flag down, so a deletion asked for earlier does not carry over to
    // this floor's saves.
    borrarEsfuerzosBarras = 0;
    cad_libera(nombre);
    if (s_liberaPuntoGuardado != NULL) s_liberaPuntoGuardado();

    pantallas_generadas_t g{};
    const BOOL conPantallas = vdefLectPlanta != 0 && progEje == PUNIDIR;
    // Has to run before the read, because the reader receives the generated walls and beams
    // together with the columns.
    if (conPantallas) genera_pantallas(pilares, ngrOrigen, ngrDestino, &g);
    else g.vigas = l_crear();

    fpl_info2_t info2 = NULL;
    fpl_fin_mensaje_t fin = NULL;
    // Testing the table first lets a program without callbacks load floors; SLOT alone would
    // assert.
    if (s_funciones_cambios_carga_planta != NULL) {
        info2 = SLOT(fptr_met_info2);
        fin = SLOT(fptr_met_fin_mensaje);
        ASERTO_PUNTERO(info2);
        ASERTO_PUNTERO(fin);
    }

    lista_t *porRehacer = NULL;
    int16_t rehacer = 0;
    fpl_lector_t leer = s_lector != NULL ? s_lector : lpl_lee_planta;
    // Besides the floor, the reader answers the panels to rebuild in porRehacer and a flag in
    // rehacer, which later selects the message and the saving of the result.
    planta_uni_t *pl = leer(pilares, g.pantallas, g.vigas, fichero, &porRehacer, ngrOrigen, ngrDestino,
                            g.pantallasNuevas, g.vigasNuevas, vdefLectPlanta == CARGA_PLANTA_COPIA, &rehacer, info2,
                            fin, NULL);
    if (fichero != NULL) lc_fclose(fichero);
    if (pl == NULL) {
        // Nothing read: the columns and the generated shear walls with their
        // beams go with a floor made only to free them.
        planta_uni_t *resto = pl_crea(pilares, l_copiar(g.vigas), NULL, NULL, 0, 0.0, 0.0, NULL, NULL, NULL, l_crear(),
                                      ngrDestino, &vdefObra);
        if (g.pantallas != NULL) {
            // The list created with this floor is replaced by the generated walls, so pl_borra
            // frees them along with the columns and beams.
            l_destruir(resto->pantallas);
            resto->pantallas = g.pantallas;
        }
        pl_borra(resto);
        // The floor above was given a copy of the beam list, so the list in g still has to be
        // destroyed here, along with the generated panels.
        libera_generadas(&g);
        if (porRehacer != NULL) l_destruir(porRehacer);
        return NULL;
    }

    if (progEje != PUNIDIR)
        ASERTO(!fpl_hay_vigas_de_pantallas_despues_de_otras_vigas(pl_vigas(pl)));
    // Comes before libera_generadas, which destroys the lists it uses, and before the test of
    // pasarAEntradaPilares below, which it may raise.
    if (conPantallas && g.pantallas != NULL) integra_pantallas(pl, ngrDestino, &g);
    libera_generadas(&g);

    if (porRehacer != NULL && !l_vacia(porRehacer) && !pasarAEntradaPilares) {
        if (info2 != NULL) {
            char *texto = msg_expande_catalogo(TU_CATALOGO_UNIDIR, rehacer ? "#1453# #1383#" : "#1453#");
            info_progreso(info2, texto != NULL ? texto : "", ngrOrigen);
            msg_libera(texto);
        }
        if (plantaSeleccionadaGrupo != 0) {
            for (nodo_lista_t *n = l_primero(porRehacer); n != NULL;) {
                nodo_lista_t *sig = l_siguiente(n, porRehacer);
                // The panel only leaves the list of work; it is not freed.
                if (!panyo_junto_a_pilar((const panyo_t *)l_dato(n))) l_extraer(n, porRehacer);
                n = sig;
            }
        }
        // Tested again because the filter may have removed every panel.
        if (!l_vacia(porRehacer)) {
            fpl_rehacer_panyos_t rehacer_panyos = SLOT(fptr_parehpa_rehacer_panyos);
            if (rehacer_panyos != NULL) rehacer_panyos(porRehacer, pl, rehacer ? 0 : 1, 1);
        }
        // Called even if the filter left nothing to rebuild, since the progress message is already
        // showing.
        if (fin != NULL) fin();
    }
    if (porRehacer != NULL) l_destruir(porRehacer);

    // With vdefLectPlanta at 0 no walls were generated before the read, so a floor that comes back
    // without beams gets them here, directly. The NULL means that no panel lists are wanted.
    if (vdefLectPlanta == 0 && progEje == PUNIDIR && l_vacia(pl->vigas)) {
        fpl_generar_pantallas_t generar = SLOT(fptr_pau_generar_pantallas_de_grupo);
        if (generar != NULL) generar(vdef_num_pantallas(), ngrDestino, pl, NULL);
    }
    // One failed check marks the floor for rebuilding; if the mark is already set the check is
    // skipped. The mark also holds back the save below.
    if (!pl->rehacer_alivigas && !alvi_comprueba_todas(pl->alivigas, NULL, pl, 0)) pl->rehacer_alivigas = 1;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa_abaco(pa)) pa_comprueba_reticular_abaco(pa);
    }
    if (rehacer && !pl->rehacer_alivigas) {
        // Stores the floor under the destination group when the reader raised rehacer, so the file
        // holds the rebuilt state.
        fpl_graba_planta(ngrDestino, pl);
        pl->hayCambios = 0;
    }
    return pl;
}

planta_uni_t *fpl_lee_grupo(uint16_t ngr, int16_t modo)
{
    lista_t *pilares = fpl_crea_pilares_grupo(ngr);
    if (pilares == NULL) return NULL;
    // The columns go with this call: they end up in the floor, or are freed with it when the read
    // fails. Source and destination are the same group, as the generation of walls requires
    // outside a copy.
    planta_uni_t *pl = fpl_carga_planta(ngr, pilares, ngr, modo);
    if (pl == NULL) return NULL;
    // Makes ngr the current group; the record taken on the next line refers to whichever group was
    // set last.
    vdef_datos_grupo(ngr);
    const vdef_datos_grupo_t *d = vdef_datos_grupo_actual();
    // The floor gets its own copy of the name and hands back the old one to be freed. The depth
    // changes from centimetres to metres: 30 becomes 0.30.
    char *viejo = pl_asigna_datos(ngr, cad_duplica(d->nombre), d->numPlantas, 0.0, d->canto_cm / 100.0, pl);
    if (viejo != NULL) cad_libera(viejo);
    return pl;
}

/* ---------------------------------------------------------------- saving */

void fpl_asigna_paso_grabacion(fpl_paso_grabacion_t funcion) { s_pasoGrabacion = funcion; }

static void paso(int n, uint16_t ngr)
{
    // Runs only after a step of the save has succeeded, so a registered function can tell how far
    // the save got.
    if (s_pasoGrabacion != NULL) s_pasoGrabacion(n, ngr);
}

static BOOL no_grabado(const char *fichero)
{
    di_DlogError("#1990#", 0, fichero);
    return FALSO;
}

// Copies origen over destino: the copy is written under the temporary name
// tmp, flushed and renamed over destino, so destino is always whole.
static BOOL copia_fichero(const char *origen, const char *destino, const char *tmp)
{
    FILE *e = lc_fopen_si_existe(origen, "rb");
    if (e == NULL) return FALSO;
    FILE *s = lc_fopen_sin_control(tmp, "wb");   // a failure is this save's, not the program's
    BOOL bien = s != NULL;
    char buf[1 << 16];
    size_t k;
    while (bien && (k = fread(buf, 1, sizeof buf, e)) > 0) bien = fwrite(buf, 1, k, s) == k;
    // The data is synced before the rename below, so the final name does not come to stand for
    // contents that are still unwritten.
    bien = bien && !ferror(e) && plat_sincroniza(s) == 0;
    lc_fclose(e);
    // Closing can report a late write error, so its result counts as much as that of the writes.
    if (s != NULL && fclose(s) != 0) bien = FALSO;
    bien = bien && vdir_rename(tmp, destino) == 0;
    // On failure only the temporary goes; destino keeps its earlier contents.
    if (!bien) vdir_remove(tmp);
    return bien;
}

// The floor's file under the name ruta: its bytes are made in memory and
// then written, flushed and synced with every failure answered FALSO, so
// that a folder that cannot be written or a disk that fills fails the save
// and leaves the program and its floor as they were.
static BOOL escribe_planta(planta_uni_t *pl, const char *ruta)
{
    char *bytes = NULL;
    size_t n = 0;
    // Lets epl_graba_planta write to a FILE while nothing reaches the disk: if it fails, the file
    // at ruta is not even opened.
    FILE *m = open_memstream(&bytes, &n);
    if (m == NULL) return FALSO;
    BOOL bien = epl_graba_planta(pl, m);
    // The close must come before bytes and n are used, as it brings both up to date with
    // everything written.
    if (fclose(m) != 0) bien = FALSO;
    FILE *f = bien ? lc_fopen_sin_control(ruta, "wb") : NULL;
    bien = f != NULL && fwrite(bytes, 1, n, f) == n && plat_sincroniza(f) == 0;
    if (f != NULL && fclose(f) != 0) bien = FALSO;
    // The buffer belongs to this function once the stream is closed, and is freed whether or not
    // the write succeeded.
    free(bytes);
    return bien;
}

BOOL fpl_graba_planta(uint16_t ngr, planta_uni_t *pl)
{
    // The floor must already carry the number it is saved under; this is why integra_pantallas
    // sets nGrupo before it can save.
    ASERTO_TEXTO(ngr == pl_nGrupo_planta(pl), "num == pl_nGrupo_planta(pl)");
    if (pl == NULL) return FALSO;
    char *tmp = fpl_nombre_fichero_planta(vdefObra.nombre, ngr, CIERTO);
    char *pln = fpl_nombre_fichero_planta(vdefObra.nombre, ngr, FALSO);
    if (tmp == NULL || pln == NULL) {
        if (tmp != NULL) cad_libera(tmp);
        if (pln != NULL) cad_libera(pln);
        return FALSO;
    }
    // For GR007.PLN this is GR007.PL$, in the same folder.
    char *anterior = nombre_anterior(pln);
    BOOL bien = CIERTO;
    const char *fallo = NULL;

    // 1. The new floor under the temporary name, on the disk before anything is renamed.
    bien = escribe_planta(pl, tmp);
    // Remembers which file failed, for the message at the end; the later steps are all skipped
    // once bien is FALSO.
    if (!bien) fallo = tmp;
    else paso(FPL_PASO_ESCRITO, ngr);

    // 2. The previous version kept beside it (nothing to keep on a first save).
    if (bien && vdir_existe_fichero(pln)) {
        // The copy is written under the temporary name of the ".PL$" name's
        // own kind: the ".PLN" name with "~" (never a group's file).
        char *tmpAnterior = cad_duplica(pln);
        // Gives GR007.PL~ for group 7, distinct from the new floor waiting in GR007.TMP.
        tmpAnterior[strlen(tmpAnterior) - 1] = '~';
        // A copy and not a rename, so that the .PLN file stays in place until the new one replaces
        // it.
        bien = copia_fichero(pln, anterior, tmpAnterior);
        // Failing to keep the previous version ends the save with the current .PLN untouched.
        if (!bien) fallo = anterior;
        cad_libera(tmpAnterior);
        if (bien) paso(FPL_PASO_ANTERIOR, ngr);
    }

    // 3. The new file replaces the old one in one step.
    if (bien) {
        bien = vdir_rename(tmp, pln) == 0;
        // The old .PLN is still there in this case, and the .PL$ file is a copy of it.
        if (!bien) fallo = pln;
        else paso(FPL_PASO_RENOMBRADO, ngr);
    }
    if (!bien) {
        // The temporary may not exist, for example when it could not be opened at all.
        if (vdir_existe_fichero(tmp)) vdir_remove(tmp);
        no_grabado(fallo);
    }
    cad_libera(anterior);
    cad_libera(tmp);
    cad_libera(pln);

    // Done last and only after a successful save: stored forces are kept when the new floor did
    // not reach its file.
    if (bien && borrarEsfuerzosBarras) fpe_borra_esfuerzos(&vdefObra);
    return bien;
}
