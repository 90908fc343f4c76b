// plenvol.cpp - the envelope and label sheets of the beam frames (see plenvol.h).
#define MODULO_FUENTE "plenvol"
#include "plenvol.h"

#include <cstring>
#include <string>
#include <vector>

#include "defplano_opc.h"
#include "dibcp.h"
#include "plplanta.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_contorno.h"

// Replaces each %d by the next number of n and %% by a single percent sign; any other character is
// copied as it stands, and so is a %d once the numbers run out. With n = {2, 5}, "P%d-%d %d%%"
// gives "P2-5 %d%". A NULL formato gives an empty title.
void plenvol_titulo(char *titulo, size_t tam, const char *formato, const int32_t *n, int32_t numNumeros)
{
    if (titulo == NULL || tam == 0) return;
    std::string r;
    int32_t k = 0;
    for (const char *p = formato != NULL ? formato : ""; *p != '\0'; p++) {
        if (p[0] == '%' && p[1] == '%') {
            r += '%';
            p++;
        } else if (p[0] == '%' && p[1] == 'd' && k < numNumeros && n != NULL) {
            r += std::to_string(n[k++]);
            p++;
        } else {
            r += *p;
        }
    }
    // The built text goes in as an argument, not as the format, so percent signs left in it are
    // not interpreted; a title longer than tam - 1 characters is cut.
    snprintf(titulo, tam, "%s", r.c_str());
}

namespace {

// A drawing drawn: what its entry in the list needs.
struct dibujo_t {
    std::string titulo, ruta;
    vplan_contorno_t contorno;
};

// Frees the outlines that recoge left in the list, then empties it so that no freed outline can be
// reached through it.
void libera(std::vector<dibujo_t> &d)
{
    for (dibujo_t &x : d) vplan_libera_contorno(&x.contorno);
    d.clear();
}

// Takes the title's pattern from the message catalogue and fills it with exactly three numbers, so
// n must hold three. A missing text gives an empty title, and the copy is released only when there
// is one.
void titulo_catalogo(char *titulo, size_t tam, uint16_t texto, const int32_t *n)
{
    char *f = msg_copia_texto_entorno(texto, 0);
    plenvol_titulo(titulo, tam, f, n, 3);
    if (f != NULL) msg_libera_copia(f);
}

// The plot file opened, made current for the drawing and tried for writing
// first (the plot writer ends the program on a file it cannot open).
vplan_salida_t *abre_plano(const char *ruta)
{
    if (ruta[0] == '\0') return NULL;
    char sistema[VELK_MAX_PATH];
    vdir_crea_directorios_de_fichero(ruta);
    vdir_ruta_sistema(ruta, sistema);
    FILE *f = fopen(sistema, "wb");
    if (f == NULL) return NULL;
    // This handle only proves that the file can be written; it is closed before the plot writer
    // opens the same path.
    fclose(f);
    return vplan_crea_salida_fpl(ruta);
}

// The family of the drawings drawn: each drawing line with its part and,
// after it, the detail drawings counted in its parts.
void graba_familia(FILE *lista, const cajetin_plano_t *caj, const det_detalles_t *detalles,
                   const std::vector<dibujo_t> &dibujos, BOOL poligono)
{
    tpl_graba_familia(lista, (int32_t)dibujos.size(), caj, NULL, NULL);
    BOOL primero = CIERTO;
    for (const dibujo_t &d : dibujos) {
        // Must agree with what det_graba_detalles writes below for this drawing, so both are given
        // the same value of primero.
        const int32_t partes = 1 + (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
        tpl_graba_dibujo(lista, 0, partes, d.titulo.c_str(), primero);
        fputs("1\r\n", lista);
        tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
        tpl_graba_contorno(lista, &d.contorno, !poligono);
        tpl_graba_linea(lista, d.titulo.c_str(), TPL_MAX_NOMBRE_PARTE);
        tpl_graba_linea(lista, d.ruta.c_str(), TPL_MAX_RUTA_PLANO);
        fputs("0\r\n", lista);
        // det_graba_detalles takes the flag by address, so it gets a copy; primero itself changes
        // only at the end of the turn, after the first drawing.
        BOOL p = primero;
        if (detalles != NULL) det_graba_detalles(lista, detalles, &p);
        primero = FALSO;
    }
}

// The drawing just closed entered when its plot file holds something; else
// said naming it.
void recoge(std::vector<dibujo_t> &dibujos, const char *nombre, const char *ruta, const char *titulo)
{
    dibujo_t d;
    if (!pln_contorno_dibujo(ruta, &d.contorno)) {
        vplan_libera_contorno(&d.contorno);
        aviso_interno("El dibujo %s est\xA0 vac\xA1o: no se incluye en el plano", FALSO, nombre);
        return;
    }
    d.titulo = titulo;
    d.ruta = ruta;
    // The outline passes to the list and is not freed here; libera does that once the family has
    // been written.
    dibujos.push_back(d);
}

void sin_cuadro(int16_t con_cuadro, int16_t numPlano)
{
    if (con_cuadro)
        aviso_interno("El plano %d de p\xA2rticos no lleva cuadro de leyenda: se dibuja sin \x82l", FALSO,
                      (int)numPlano);
}

void dice_omitidos(const std::string &omitidos, int16_t numPlano)
{
    // Each entry of omitidos brings its own leading space, hence no space before %s: group 0
    // element 3 and group 1 element 12 read " 0.3 1.12".
    if (!omitidos.empty())
        aviso_interno("El plano %d no puede nombrar los dibujos de los p\xA2rticos%s: no se dibujan", FALSO,
                      (int)numPlano, omitidos.c_str());
}

}   // namespace

/* ---------------------------------------------------------------- envelopes */

int16_t pln_plano_envol_vigas(const char *dirBase, const char *nombreObra, int16_t numPlano, FILE *lista, int32_t,
                              void *datosPlano, int16_t con_cuadro, const void *cajetin, const void *datosDetalles,
                              fncplano_slot_t llamada)
{
    pl_envol_vigas_t *sel = static_cast<pl_envol_vigas_t *>(datosPlano);
    // The slot arrives as a generic function pointer and is cast back; it must really hold a
    // function of this signature, since calling it through another type is undefined.
    const plenvol_dibuja_envolventes_t dibuja = reinterpret_cast<plenvol_dibuja_envolventes_t>(llamada);
    if (sel == NULL || dibuja == NULL || lista == NULL) {
        aviso_interno("Planos de envolventes de p\xA2rticos no disponibles en esta versi\xA2n", FALSO);
        return 0;
    }
    sin_cuadro(con_cuadro, numPlano);
    const grupos_sel_t &g = sel->grupos;
    // the frames that can be named, in order; the others said once
    struct portico_t { int16_t grupo, indice; char nombre[DIBCP_MAX_NOMBRE]; };
    std::vector<portico_t> porticos;
    std::string omitidos;
    for (uint16_t i = 0; i < g.numGruposSel && g.seleccion_en_grupo != NULL; i++)
        for (uint16_t j = 0; j < g.seleccion_en_grupo[i].nElementos; j++) {
            portico_t p = {(int16_t)i, (int16_t)j, ""};
            // Plan 1, group 2, element 13 gives the name N0102013; group and element count from 0.
            const int32_t n[3] = {numPlano, i, j};
            if (dibcp_nombre_dibujo(p.nombre, sizeof p.nombre, "N%02d%02d%03d", NULL, n, 3))
                porticos.push_back(p);
            else
                omitidos += " " + std::to_string(i) + "." + std::to_string(j);
        }
    dice_omitidos(omitidos, numPlano);
    std::vector<dibujo_t> dibujos;
    for (size_t k = 0; k < porticos.size(); k++) {
        const portico_t &p = porticos[k];
        char ruta[VELK_MAX_PATH] = "";
        pil_nombre_fichero_fpl(dirBase, nombreObra, p.nombre, NULL, ruta);
        vplan_salida_t *s = abre_plano(ruta);
        if (s == NULL) {
            aviso_interno("#1574#", CIERTO, ruta[0] != '\0' ? ruta : p.nombre);
            continue;
        }
        // The callback is not handed s: it draws into the output that abre_plano made current, so
        // it has to run between the opening and the closing. The last two arguments mark the first
        // and last places of porticos, which is why the names are gathered before anything is
        // drawn; a single frame has both set.
        dibuja(sel, p.grupo, p.indice, k == 0, k + 1 == porticos.size());
        vplan_cierra_salida(s);
        char titulo[TPL_MAX_NOMBRE_DIBUJO + 1];
        const int32_t n[3] = {numPlano, p.grupo, p.indice};
        titulo_catalogo(titulo, sizeof titulo, PLENVOL_TEXTO_ENVOLVENTE, n);
        recoge(dibujos, p.nombre, ruta, titulo);
    }
    graba_familia(lista, static_cast<const cajetin_plano_t *>(cajetin),
                  static_cast<const det_detalles_t *>(datosDetalles), dibujos, FALSO);
    libera(dibujos);
    // Also 1 when no frame gave a drawing: the family has then been written with count 0.
    return 1;
}

/* ---------------------------------------------------------------- labels */

int16_t pln_plano_etiq_vigas(const char *dirBase, const char *nombreObra, int16_t numPlano, FILE *lista, int32_t,
                             void *datosPlano, int16_t con_cuadro, const void *cajetin, const void *datosDetalles,
                             fncDibujaEtiquetas_t *fnc)
{
    pl_etiq_vigas_t *sel = static_cast<pl_etiq_vigas_t *>(datosPlano);
    // The order of the slots is fixed: beams of an element, beams of a group, floor range,
    // drawing. All four are required, and one missing ends the function before anything is written
    // to lista.
    const auto vigas_portico =
        fnc != NULL ? reinterpret_cast<plenvol_numero_vigas_portico_grupo_t>(fnc->slot[0]) : NULL;
    const auto vigas_grupo = fnc != NULL ? reinterpret_cast<plenvol_numero_vigas_grupo_t>(fnc->slot[1]) : NULL;
    const auto desde_hasta = fnc != NULL ? reinterpret_cast<plenvol_desde_hasta_pl_t>(fnc->slot[2]) : NULL;
    const auto dibuja = fnc != NULL ? reinterpret_cast<plenvol_dibuja_etiquetas_viga_portico_t>(fnc->slot[3]) : NULL;
    if (sel == NULL || lista == NULL || vigas_portico == NULL || vigas_grupo == NULL || desde_hasta == NULL ||
        dibuja == NULL) {
        aviso_interno("Planos de etiquetas de vigas no disponibles en esta versi\xA2n", FALSO);
        return 0;
    }
    if (numPlano != 1) {
        aviso_interno("Solo hay un plano de etiquetas de vigas: el plano %d se dibuja como el 1", FALSO, (int)numPlano);
        numPlano = 1;
    }
    sin_cuadro(con_cuadro, numPlano);
    const grupos_sel_t &g = sel->grupos;
    const int16_t opcion = sel->por_plantas;
    defplano_etiquetas_t tamanyos;
    // Label sizes that cannot be read are replaced by the defaults, so tamanyos is filled either
    // way before the callback gets it.
    if (!defplano_lee_etiquetas(&tamanyos)) defplano_etiquetas_defecto(&tamanyos);
    // the labels to draw, counted per floor; the ones that cannot be named said once
    struct etiqueta_t { int16_t grupo, planta, desde, hasta, indice, viga; int32_t n; char nombre[DIBCP_MAX_NOMBRE]; };
    std::vector<etiqueta_t> etiquetas;
    std::string omitidos;
    for (uint16_t i = 0; i < g.numGruposSel && g.seleccion_en_grupo != NULL; i++) {
        if (vigas_grupo(sel, (int16_t)i, opcion) <= 0) continue;
        // Starts as an empty range: if the callback leaves both values alone, the floor loop does
        // not run.
        int16_t desde = 0, hasta = -1;
        desde_hasta(&desde, &hasta, (int16_t)i, opcion);
        const seleccion_grupo_t *e = &g.seleccion_en_grupo[i];
        for (int32_t f = desde; f <= hasta; f++) {
            // Numbers the labels of one floor of the group, running on across its elements: after
            // an element with 2 beams, the next one's first beam is 3. It starts again on the next
            // floor.
            int32_t n = 0;
            for (uint16_t j = 0; j < e->nElementos; j++) {
                // Keeps an element with several unnameable labels down to one mention for the
                // floor.
                BOOL dicho = FALSO;
                const int16_t vigas = vigas_portico(e, (int16_t)j, (int16_t)i);
                for (int16_t k = 1; k <= vigas; k++) {
                    // n advances before the name is tried, so a label that cannot be named still
                    // uses up its number and the later ones keep theirs.
                    etiqueta_t x = {(int16_t)i, (int16_t)f, desde, hasta, (int16_t)j, k, ++n, ""};
                    // Floor 1, element 4, beam 2 gives T0104002; beams count from 1, elements from
                    // 0.
                    const int32_t v[3] = {f, j, k};
                    if (dibcp_nombre_dibujo(x.nombre, sizeof x.nombre, "T%02d%02d%03d", NULL, v, 3)) {
                        etiquetas.push_back(x);
                    } else if (!dicho) {
                        omitidos += " " + std::to_string(i) + "." + std::to_string(j);
                        dicho = CIERTO;
                    }
                }
            }
        }
    }
    dice_omitidos(omitidos, numPlano);
    std::vector<dibujo_t> dibujos;
    for (size_t k = 0; k < etiquetas.size(); k++) {
        const etiqueta_t &x = etiquetas[k];
        char ruta[VELK_MAX_PATH] = "";
        pil_nombre_fichero_fpl(dirBase, nombreObra, x.nombre, NULL, ruta);
        vplan_salida_t *s = abre_plano(ruta);
        if (s == NULL) {
            aviso_interno("#1574#", CIERTO, ruta[0] != '\0' ? ruta : x.nombre);
            continue;
        }
        dibuja(sel, &tamanyos, x.grupo, x.planta, x.desde, x.hasta, x.indice, x.viga, k == 0,
               k + 1 == etiquetas.size());
        vplan_cierra_salida(s);
        char titulo[TPL_MAX_NOMBRE_DIBUJO + 1];
        // The title carries the label's running number on its floor, not the beam number within
        // the element that the file name uses.
        const int32_t n[3] = {numPlano, x.grupo, x.n};
        titulo_catalogo(titulo, sizeof titulo, PLENVOL_TEXTO_ETIQUETA, n);
        recoge(dibujos, x.nombre, ruta, titulo);
    }
    // The envelopes pass FALSO here and the labels CIERTO; graba_familia hands the opposite value
    // to tpl_graba_contorno.
    graba_familia(lista, static_cast<const cajetin_plano_t *>(cajetin),
                  static_cast<const det_detalles_t *>(datosDetalles), dibujos, CIERTO);
    libera(dibujos);
    return 1;
}
