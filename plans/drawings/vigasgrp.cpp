// vigasgrp.cpp - the beam group sheets (see vigasgrp.h).
#define MODULO_FUENTE "vigasgrp"
#include "vigasgrp.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cgresp.h"
#include "defplano_opc.h"
#include "dibcp.h"
#include "medacero.h"
#include "medfilas.h"
#include "medv.h"
#include "medvigas.h"
#include "mermas.h"
#include "obra.h"
#include "obranom.h"
#include "obrapath.h"
#include "opdvigas.h"
#include "p_dibuja.h"
#include "p_portico.h"
#include "porigual.h"
#include "portico.h"
#include "plplanta.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkb2c.h"
#include "velkdet.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigfich.h"
#include "vigmed.h"
#include "vplan_contorno.h"

namespace {

// Copies the expanded text and frees the one msg_expande_entorno allocated, so callers keep a
// plain string. A NULL expansion gives "".
std::string texto_entorno(const char *t)
{
    char *e = msg_expande_entorno(t);
    std::string s = e != NULL ? e : "";
    if (e != NULL) msg_libera(e);
    return s;
}

// A material without a name counts as "", because the legend builds std::string objects from the
// result and those cannot take NULL.
const char *nombre_de(const material_t &m) { return m.nombre != NULL ? m.nombre : ""; }

// The frames of group g in the open frame file; 0, quietly, for a group the
// file holds no frames of.
uint16_t porticos_grupo(const obra_t *obra, int16_t g)
{
    // The group is looked up before its frames are counted, so the count is asked only for groups
    // the file has.
    return vig_existe_grupo(obra->nombre, (uint16_t)g) ? vig_num_porticos_grupo((uint16_t)g) : 0;
}

// The plot-file path of a drawing of the job (the frames' drawing asks it).
char *ruta_plano(const char *, const char *, const char *nombre, const obra_t *obra)
{
    // The buffer starts empty so that a path left unwritten comes back as NULL. Otherwise the
    // result is a heap copy, since ruta ends with this call.
    char ruta[VELK_MAX_PATH] = "";
    pil_nombre_fichero_fpl(NULL, NULL, nombre, const_cast<obra_t *>(obra), ruta);
    return ruta[0] != '\0' ? cad_duplica(ruta) : NULL;
}

// Builds the drawing name from the prefix and k numbers, then its plot-file path. With
// "%s%02d%02d%03d", "N" and {1, 2, 3} the name is N0102003. An empty result means no name or no
// path, and the callers test for that.
std::string ruta_de(obra_t *obra, const char *formato, const char *prefijo, const int32_t *n, int32_t k)
{
    char nombre[DIBCP_MAX_NOMBRE], ruta[VELK_MAX_PATH] = "";
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, formato, prefijo, n, k)) return "";
    pil_nombre_fichero_fpl(NULL, NULL, nombre, obra, ruta);
    return ruta;
}

// The steels are all equal when every series of both lists uses the first
// normal series' positive-bar steel for all its kinds.
BOOL aceros_iguales(const obra_t *obra)
{
    const lista_series_vigas_t *l[2] = {&obra->datosRes.VigasNormales, &obra->datosRes.VigasCimentacion};
    // Without a normal series there is nothing to compare with, and the answer is no. The legend
    // relies on this: it reads the first normal series only after a yes, so s0 is not NULL there.
    if (l[0]->numSeries < 1 || l[0]->serie == NULL) return FALSO;
    const uint16_t a = l[0]->serie[0].acero_pos_vigas.indice;
    for (const lista_series_vigas_t *s : l)
        for (uint16_t i = 0; s->serie != NULL && i < s->numSeries; i++) {
            // Steels are compared by index, not by name. A list whose serie is NULL is skipped and
            // does not spoil the equality.
            const serie_vigas_t &v = s->serie[i];
            for (const material_t *m :
                 {&v.acero_pos_vigas, &v.acero_neg_vigas, &v.acero_montaje_vigas, &v.acero_alma_vigas, &v.acero_estr_vigas})
                if (m->indice != a) return FALSO;
        }
    return CIERTO;
}

// The frame drawing options of the plan: the beam drawing options, the
// beam plans' sizes and thicknesses, the plan's divisors.
void opciones_portico(const pl_vigas_t *pl, opc_portico_t *opc)
{
    // the switches live in the installation's archive as well, whose open
    // ends the program when it is missing: then the code's defaults
    opciones_dibujo_vigas d = {};
    if (vdir_existe_fichero(B2C_FICHERO_AREA))
        opd_lee(&d);
    else
        opd_valores_defecto(&d);
    defplano_vigas_t t = {};
    defplano_lee_vigas(&t);
    port_entrada_opciones_t e = {};
    e.rotular_SUPERIOR_INFERIOR_ESTRIBOS = (int16_t)d.rotular_SUPERIOR_INFERIOR_ESTRIBOS;
    e.longitud_armadura_negativa_pasante = (int16_t)d.longitud_armadura_negativa_pasante;
    e.acumulado_estribos_en_detalle_corte = (int16_t)d.acumulado_estribos_en_detalle_corte;
    e.flecha_cotas_patillas_y_anclaje_montaje_y_positivos = (int16_t)d.flecha_cotas_patillas_y_anclaje_montaje_y_positivos;
    e.lado_acotar = d.en_armadura_negativa_pasante_acotar_Izq_Der_Ambas;
    e.rotular_escala_en_portico_y_secciones = (int16_t)d.rotular_escala_en_portico_y_secciones;
    e.rotular_distancia_portaestribos_y_positivos = (int16_t)d.rotular_distancia_portaestribos_y_positivos;
    e.rotular_textos_positivos_debajo_de_barra = (int16_t)d.rotular_textos_positivos_debajo_de_barra;
    e.armadura_tipificada_en_positivos = (int16_t)d.armadura_tipificada_en_positivos;
    e.dibujar_barras_en_viga = (int16_t)d.dibujar_barras_en_viga;
    e.dibujar_estribos_en_viga = (int16_t)d.dibujar_estribos_en_viga;
    e.invertir_posicion_de_barras = (int16_t)d.invertir_posicion_de_barras;
    e.acotar_intervalo_estribos = (int16_t)d.acotar_intervalo_estribos;
    for (int i = 0; i < 5; i++) e.grosor[i] = t.grosor[i];
    for (int i = 0; i < 11; i++) e.tamanyo[i] = t.tam[i < 9 ? i : 8];   // the last two take the ninth
    e.formato_cota[0] = {pl->unidadesVertices, pl->decimalesVertices};
    e.formato_cota[1] = {pl->unidadesArmado, pl->decimalesArmado};
    e.formato_cota[2] = {pl->unidadesEstribos, pl->decimalesEstribos};
    // Divisors below 1 fall back: the plan's to 50, the sections' to the plan's. So 0 and 0 give
    // 50 and 50, while 20 and 0 give 20 and 20.
    e.div_escala = pl->divEscala >= 1 ? pl->divEscala : 50;
    e.div_escala_secciones = pl->divEscalaSecciones >= 1 ? pl->divEscalaSecciones : e.div_escala;
    port_inicia_opciones_plano(opc, &e);
}

// A frame's name for the messages and tables; "#841#" said for an empty one.
std::string nombre_portico(const portico *p, int16_t g, uint16_t k)
{
    // A frame that could not be read (p NULL) is treated like one without a name, so the caller
    // still gets one name for each frame number.
    if (p != NULL && p->numNombres > 0 && p->nombre != NULL && p->nombre[0] != NULL && p->nombre[0][0] != '\0')
        return p->nombre[0];
    aviso_interno("#841#", CIERTO, (int)g, (int)k);
    return "?";
}

// The entries of a frame's measurement record.
std::vector<entrada_barra_t> entradas_de(const medicion_portico *m)
{
    std::vector<entrada_barra_t> e;
    for (uint16_t i = 0; m != NULL && m->entrada != NULL && i < m->numEntradas; i++) {
        const entrada_medicion &x = m->entrada[i];
        // A negative p1 means no bend: it becomes MEDV_SIN_PATILLA with a second length of 0. A
        // negative p2 beside a valid p1 becomes 0, so 15 and -1 give 15 and 0. Cast directly to
        // uint16_t, -1 would turn into 65535.
        e.push_back(entrada_barra_t{x.numero, x.indDiam, x.largo, x.p1 < 0 ? (uint16_t)MEDV_SIN_PATILLA : (uint16_t)x.p1,
                                    x.p1 < 0 ? (uint16_t)0 : (uint16_t)(x.p2 < 0 ? 0 : x.p2), x.indAcero, 0});
    }
    return e;
}

// The group's quantity table "RMVG<plan><gg>": the frames' entries times
// their counts; its path and size, "" when it cannot be drawn.
std::string tabla_grupo(obra_t *obra, int16_t numPlano, int16_t g, const std::vector<entrada_barra_t> &e,
                        double *ancho, double *alto)
{
    const int32_t n[2] = {numPlano, g};
    char nombre[DIBCP_MAX_NOMBRE];
    // No entries means no table. For plan 1 and group 2 the name is RMVG0102.
    if (e.empty() || !dibcp_nombre_dibujo(nombre, sizeof nombre, "%s%02d%02d", "RMVG", n, 2)) return "";
    double vigas = 0.;
    mermas_lee(NULL, NULL, &vigas, NULL, NULL, NULL, NULL, NULL);
    medicion_aceros_t m = {};
    contgrup_llena_medicion(&m, cad_formato_texto("Res. Med. Vig. Gr.%d", (int)g).c_str(), "", (int32_t)e.size(),
                            e.data());
    medacero_agrupa(&m);
    opcResumen_t *opc = medacero_crea_opciones(vigas);
    const BOOL ok = medacero_dibuja_tabla(NULL, NULL, obra, nombre, opc, &m, ancho, alto, pil_nombre_fichero_fpl);
    // The measurement and the options are released before ok is looked at, so a failed drawing
    // frees them too.
    medacero_libera(&m);
    medacero_libera_opciones(opc);
    if (!ok) return "";
    char ruta[VELK_MAX_PATH] = "";
    // The path is asked from the same function that was handed to medacero_dibuja_tabla, with the
    // same name, so both refer to one file.
    pil_nombre_fichero_fpl(NULL, NULL, nombre, obra, ruta);
    return ruta;
}

// One part of a drawing: occurrences, data line, rectangle, title, path, "0".
// The plot file's base name: the path's last name without its extension.
BOOL cambesc_base(const std::string &ruta, char *base, size_t tam)
{
    // Both separators are accepted, and the dot is searched only after the last one, so a folder
    // such as CASA.TMP does not cut the name. "/OBRAS/CASA.TMP/N0102003.FPL" gives N0102003.
    const size_t barra = ruta.find_last_of("/\\");
    std::string b = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    const size_t punto = b.find_last_of('.');
    if (punto != std::string::npos) b.resize(punto);
    // A name that does not fit with its terminator is refused rather than cut, since a shortened
    // one could match another drawing's.
    if (b.empty() || b.size() + 1 > tam) return FALSO;
    memcpy(base, b.c_str(), b.size() + 1);
    return CIERTO;
}

// One part of a drawing: occurrences, data line (the table rows filas
// writes, or none), rectangle, title, path, "0".
void graba_parte(FILE *lista, int32_t veces, const vplan_contorno_t &c, const std::string &titulo,
                 const std::string &ruta, const std::function<BOOL(const std::string &)> &filas = nullptr)
{
    fprintf(lista, "%d\r\n", (int)veces);
    // When filas returns true it has written the data line itself. When it is absent or returns
    // false the empty data line goes in its place, so that the outline, title and path keep their
    // positions in the list.
    if (!filas || !filas(ruta)) tpl_graba_datos_dibujo(lista, 0, 0, 0., 0, NULL, NULL);
    tpl_graba_contorno(lista, &c, CIERTO);
    tpl_graba_linea(lista, titulo.c_str(), TPL_MAX_NOMBRE_PARTE);
    tpl_graba_linea(lista, ruta.c_str(), TPL_MAX_RUTA_PLANO);
    fputs("0\r\n", lista);
}

// The frames' messages into errplvig.txt of the job's temporary folder.
void graba_errores(obra_t *obra, const array_t *errores)
{
    if (obra->nombre == NULL) return;
    char *r = opath_fichero_tmp(obra->nombre, VIGASGRP_ERRORES);
    if (r == NULL) return;
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(r, sistema);
    cad_libera(r);
    // The text goes to a ".$$$" file beside the target and takes the final name only after a good
    // flush, so a half-written list never carries that name. If something fails the temporary file
    // is removed. An empty list still writes a file, with no lines.
    const std::string temporal = std::string(sistema) + ".$$$";
    FILE *f = fopen(temporal.c_str(), "wb");
    if (f == NULL) return;
    for (uint32_t i = 0; errores != NULL && i < arr_GetNumElementos(errores); i++)
        fprintf(f, "%s\r\n", arr_GetCADENA(errores, i) != NULL ? arr_GetCADENA(errores, i) : "");
    const bool bien = fflush(f) == 0 && !ferror(f);
    fclose(f);
    if (!bien || rename(temporal.c_str(), sistema) != 0) remove(temporal.c_str());
}

}   // namespace

// Writes one family of drawings to lista for each group in the plan's range. In each group it
// settles which frames are equal, draws them, collects the distinct ones that came out, and only
// then writes, because the family and drawing headers state their counts first. Returns 1 when at
// least one drawing was written and 0 otherwise.
int16_t pln_plano_vigas(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numGrupos,
                        const int16_t *numPlantasGrupo, int16_t numPlano, FILE *lista, char *const *,
                        char *const *, void *datosPlano, const void *cajetin, const void *datosDetalles,
                        void *tablas, void *registroTablas, int16_t *, int16_t *tablaPorGrupo, int16_t con_cuadro)
{
    ASERTO_PUNTERO(obra);
    const pl_vigas_t *pl = static_cast<const pl_vigas_t *>(datosPlano);
    // With numGrupos 0 the plan can still hold group 0, the foundation.
    if (obra == NULL || lista == NULL || pl == NULL || numGrupos < 0) return 0;
    const cajetin_plano_t *caj = static_cast<const cajetin_plano_t *>(cajetin);
    const det_detalles_t *detalles = static_cast<const det_detalles_t *>(datosDetalles);
    // with SI_BASIC the outside program drew the frames, and its equal-frame
    // file says so: without that file (a hand-over refused, the program
    // never run) the frames are drawn here the other way
    char tplNombre[DIBCP_MAX_NOMBRE] = "";
    const int32_t nTpl[1] = {numPlano};
    char *rutaTpl = dibcp_nombre_dibujo(tplNombre, sizeof tplNombre, "%s%02d", "TPL", nTpl, 1) && obra->nombre != NULL
                        ? opath_fichero_tmp(obra->nombre, tplNombre)
                        : NULL;
    const BOOL basico = getenv("SI_BASIC") != NULL && rutaTpl != NULL && vdir_existe_fichero(rutaTpl);
    // the group range: USHRT_MAX the first or the last, clamped to 0..numGrupos
    const int16_t g0 = pl->inicial == USHRT_MAX ? 0 : pl->inicial > (uint16_t)numGrupos ? numGrupos : (int16_t)pl->inicial;
    // The comparison is made unsigned, before the cast, so large values do not turn negative. With
    // 3 groups, a final of 9 or USHRT_MAX gives 3; an initial of USHRT_MAX gives 0 and one of 9
    // gives 3.
    const int16_t g1 = pl->final > (uint16_t)numGrupos ? numGrupos : (int16_t)pl->final;
    // A range that runs backwards leaves before anything is written to the list.
    if (g0 > g1) return 0;

    // the steels and concretes of the legend
    const columnas_tabla_t *columnas = static_cast<const columnas_tabla_t *>(tablas);
    lista_tablas_t *registro = static_cast<lista_tablas_t *>(registroTablas);
    double mermaVigas = 0.;
    mermas_lee(NULL, NULL, &mermaVigas, NULL, NULL, NULL, NULL, NULL);
    // Shared by all groups, so the message about a missing bar table comes once a plan.
    BOOL tablaDicha = FALSO;
    const BOOL iguales = aceros_iguales(obra);
    const serie_vigas_t *s0 = obra->datosRes.VigasNormales.numSeries > 0 ? &obra->datosRes.VigasNormales.serie[0] : NULL;
    const std::string hormForj = nombre_de(obra->horm_forjados), hormCim = nombre_de(obra->horm_forjados_cimentacion);
    const std::string e1 = texto_entorno("#673#"), e2 = texto_entorno("#671#"), e3 = texto_entorno("#277#"),
                      e12 = texto_entorno("#276#"), a1 = texto_entorno(pl->con_tabla_medi ? "#1089#" : "#1090#");
    const std::string textoPortico = texto_entorno("#2380#");

    // The caller may already have the frame file open. It is then used as it is and left open at
    // the end; only a file opened here is closed here.
    const BOOL abierto = vig_hay_fichero_porticos_abierto();
    if (!abierto && (obra->nombre == NULL || !vig_abre_fichero_porticos(obra->nombre))) {
        // Each group still gets its family, with no drawings, so the list keeps one family for
        // each group of the range.
        for (int16_t g = g0; g <= g1; g++) tpl_graba_familia(lista, 0, caj, NULL, NULL);
        if (rutaTpl != NULL) cad_libera(rutaTpl);
        return 0;
    }
    opc_portico_t opc = {};
    opciones_portico(pl, &opc);
    // Gathers the messages of the equal-frame search and of the drawing over all groups; they are
    // written out once, after the last group.
    array_t *errores = arr_Crear(0, elem_CADENA, 0);

    // with SI_BASIC: the outside program's equal-frame file, all groups at once
    std::vector<std::vector<int32_t>> tpl;
    if (basico) {
        std::vector<int32_t> cuentas;
        for (int16_t g = g0; g <= g1; g++) cuentas.push_back(porticos_grupo(obra, g));
        // The file holds the groups one after another with no separators, so it is read with all
        // the counts together: groups of 3, 0 and 4 frames take 7 bytes. The result has one list
        // for each group, found at g - g0.
        porigual_lee(rutaTpl, (int32_t)cuentas.size(), cuentas.data(), &tpl);
    }
    if (rutaTpl != NULL) cad_libera(rutaTpl);

    int16_t dibujados = 0;
    // Belongs to the whole plan, not to a group: the detail functions use it to tell the first
    // drawing from the later ones.
    BOOL primero = CIERTO;
    for (int16_t g = g0; g <= g1; g++) {
        const uint32_t numero = porticos_grupo(obra, g);
        // The count comes from a uint16_t, so only 65535 is stopped here. The loops below count
        // from 1 to n in a uint16_t, and with n = 65535 the counter would wrap to 0 and never end.
        if (numero > 65534) {
            aviso_interno("El grupo %d tiene %u p\xA2rticos y el plano de vigas dibuja 65534: no se dibuja", FALSO,
                          (int)g, (unsigned)numero);
            tpl_graba_familia(lista, 0, caj, NULL, NULL);
            continue;
        }
        const uint16_t n = (uint16_t)numero;
        // numPlantasGrupo starts at group 1, so group g is at g - 1: with {2, 3}, group 2 has 3
        // floors. Group 0 counts as a single floor.
        const int32_t plantas = g == 0 ? 1 : (numPlantasGrupo != NULL ? numPlantasGrupo[g - 1] : 1);
        // the equal frames: the outside program's, or the frame file module's with their measurements
        std::vector<int32_t> igual(n);
        // Frames are numbered from 1. An entry equal to its own number marks a distinct frame, any
        // other names the earlier frame it repeats: {1, 1, 3} says frame 2 equals frame 1. The
        // start is every frame distinct, which stays if no usable list comes.
        for (uint16_t k = 0; k < n; k++) igual[k] = k + 1;
        array_t *ind = arr_Crear(0, elem_U_SHORT, 0), *mediciones = arr_Crear(0, elem_PUNTERO, 0);
        if (basico) {
            const std::vector<int32_t> &t = tpl[(size_t)(g - g0)];
            // A list of another length is passed over, since igual must hold exactly n entries for
            // the counts below.
            if (t.size() == n) igual = t;
            for (int32_t v : igual) arr_AnyadirUShort(ind, (uint16_t)v);
        } else if (n > 0) {
            vig_porticos_iguales_grupo((uint16_t)g, n, 0, 0, NULL, ind, mediciones, errores);
            std::vector<int32_t> leidos;
            for (uint32_t k = 0; k < arr_GetNumElementos(ind); k++) leidos.push_back(arr_GetUShort(ind, k));
            if (leidos.size() == n && porigual_validos(leidos.data(), n)) igual = leidos;
            // ind is rebuilt from igual, so the drawing and the counts below work from the same
            // list even when the one read was refused.
            arr_Destruir(ind);
            ind = arr_Crear(0, elem_U_SHORT, 0);
            for (int32_t v : igual) arr_AnyadirUShort(ind, (uint16_t)v);
        }
        // the names ("?" said for an empty one) and the frames drawn here
        std::vector<std::string> nombres;
        for (uint16_t k = 1; k <= n; k++) {
            // The frame is loaded only for its name and freed once that is copied. One name is
            // pushed for every number, so frame p has its name at p - 1.
            portico *p = vig_lee_portico((uint16_t)g, k);
            nombres.push_back(nombre_portico(p, g, k));
            if (p != NULL) vig_libera_portico(p);
        }
        // This must come before the loop below, which takes the outlines from the plot files.
        if (n > 0) port_dibuja_porticos_grupo(NULL, NULL, obra, (uint16_t)g, (uint16_t)numPlano, &opc, ind, errores, ruta_plano);

        // the distinct frames that came out, with their outlines
        struct dibujo_t {
            // cuenta includes the frame itself. An empty rutaV means there is no second drawing,
            // and the later steps test it for that.
            int32_t portico, cuenta;
            std::string nombre, ruta, rutaV;
            vplan_contorno_t c, cV;
            std::vector<entrada_barra_t> e;
        };
        std::vector<dibujo_t> d;
        uint32_t medicion = 0;
        for (uint16_t p = 1; p <= n; p++) {
            const int32_t cuenta = porigual_cuenta(igual.data(), n, p);
            // A frame that repeats an earlier one counts 0 and gets no drawing. With {1, 1, 3, 1,
            // 3}, frame 1 counts 3, frame 3 counts 2 and the others 0.
            if (cuenta == 0) continue;
            dibujo_t x{p, cuenta, nombres[(size_t)p - 1], "", "", {}, {}, {}};
            vplan_inicia_contorno(&x.c);
            vplan_inicia_contorno(&x.cV);
            // The records are matched to the distinct frames in order. The index moves on before
            // the drawing is checked, so a frame dropped below still uses up its record and the
            // next one gets its own.
            if (!basico && medicion < arr_GetNumElementos(mediciones))
                x.e = entradas_de(static_cast<const medicion_portico *>(arr_GetPuntero(mediciones, medicion++)));
            const int32_t nums[3] = {numPlano, g, p};
            x.ruta = ruta_de(obra, "%s%02d%02d%03d", "N", nums, 3);
            // A frame without a readable drawing is reported and stays out of d, so it counts
            // neither in the family nor in the group's table.
            if (x.ruta.empty() || !pln_contorno_dibujo(x.ruta.c_str(), &x.c)) {
                aviso_interno("#1574#", CIERTO, x.ruta.empty() ? "N" : x.ruta.c_str());
                vplan_libera_contorno(&x.c);
                vplan_libera_contorno(&x.cV);
                continue;
            }
            if (basico) {
                x.rutaV = ruta_de(obra, "%s%02d%02d%03d", "V", nums, 3);
                if (x.rutaV.empty() || !vdir_existe_fichero(x.rutaV.c_str()) ||
                    !pln_contorno_dibujo(x.rutaV.c_str(), &x.cV)) {
                    aviso_interno("El programa de dibujo de vigas no dej\xA2 el dibujo %s: va sin \xA9l", FALSO,
                                  x.rutaV.c_str());
                    // Cleared after the message that names it. The frame stays in the sheet with
                    // its first drawing only, and without bar entries, as these are read only in
                    // the other branch.
                    x.rutaV.clear();
                } else {
                    entrada_barra_t *ent = NULL;
                    const int32_t k = medv_lee_medicion_vigas(NULL, NULL, obra, g, p, numPlano, &ent);
                    if (k > 0 && ent != NULL) x.e.assign(ent, ent + k);
                    // The entries have been copied into x.e, so the array received from
                    // medv_lee_medicion_vigas is freed here.
                    if (ent != NULL) mem_free(ent);
                }
            }
            // x is not released here: the copy in d keeps the outlines, and they are freed once
            // that drawing is written.
            d.push_back(x);
        }
        for (uint32_t k = 0; k < arr_GetNumElementos(mediciones); k++) {
            vig_libera_medicion_portico(static_cast<medicion_portico *>(arr_GetPuntero(mediciones, k)));
            // The entries were already copied, so the records can go. Each slot is set to NULL to
            // leave no freed pointer in the array when it is destroyed.
            arr_SetPuntero(mediciones, k, NULL);
        }
        arr_Destruir(mediciones);
        arr_Destruir(ind);

        // the group's table, its legend
        std::vector<entrada_barra_t> todas;
        for (const dibujo_t &x : d)
            for (entrada_barra_t b : x.e) {
                // The product is made in 32 bits and capped to what numBarras holds: 200 bars in
                // 400 equal frames are 80000 and become 65535. b is a copy, so the frame's own
                // table keeps the count of a single frame.
                const uint32_t v = (uint32_t)b.numBarras * (uint32_t)x.cuenta;
                b.numBarras = (uint16_t)(v > 65535 ? 65535 : v);
                todas.push_back(b);
            }
        double anchoTabla = 0., altoTabla = 0.;
        const std::string rutaTabla =
            pl->con_resumen_medi && !d.empty() ? tabla_grupo(obra, numPlano, g, todas, &anchoTabla, &altoTabla) : "";
        // the group's name from the job
        char *nombreDelGrupo = obra_nombre_grupo_o_cimentacion(obra, (uint16_t)g);
        const char *grupo = nombreDelGrupo;
        char rutaLeyenda[VELK_MAX_PATH] = "";
        double anchoLeyenda = 0., altoLeyenda = 0.;
        const BOOL leyenda =
            con_cuadro && !d.empty() &&
            cgresp_dibuja_leyenda("LVGR", 0, texto_entorno("#185#").c_str(), g, grupo != NULL ? grupo : "",
                                  (double)pl->divEscala, (double)pl->divEscalaSecciones, hormForj.c_str(),
                                  hormCim.c_str(), iguales ? e1.c_str() : NULL,
                                  iguales ? nombre_de(s0->acero_pos_vigas) : a1.c_str(), iguales ? e2.c_str() : NULL,
                                  iguales ? nombre_de(s0->acero_neg_vigas) : NULL, iguales ? e3.c_str() : NULL,
                                  iguales ? nombre_de(s0->acero_estr_vigas) : NULL, dirBase, nombreObra, obra, con_cuadro,
                                  0, NULL, NULL, rutaLeyenda, &anchoLeyenda, &altoLeyenda);
        (void)e12;
        // Freed only now because the legend above was still using the name through grupo.
        if (nombreDelGrupo != NULL) cad_libera(nombreDelGrupo);
        const std::string tituloLeyenda = cad_formato_texto("Vigas Gr.%d", (int)g);

        // the per-frame tables: the group's table of the device's bar tables
        int16_t numTabla = pl->con_tabla_medi && columnas != NULL && registro != NULL && tablaPorGrupo != NULL
                               ? tablaPorGrupo[g]
                               : -1;
        // Without tablaPorGrupo nothing is said; with it, the first group that ends without a
        // table gives the message.
        if (pl->con_tabla_medi && tablaPorGrupo != NULL && numTabla < 0 && !tablaDicha) {
            aviso_interno("El grupo %d del plano de vigas %d no tiene tabla de medici\xA2n: sus p\xA2rticos van sin ella",
                          FALSO, (int)g, (int)numPlano);
            tablaDicha = CIERTO;
        }
        int32_t baseTablas = 0;
        // The family states its number of drawings, so d has to be complete by now and the loop
        // must write each of its elements. baseTablas is filled here and used later by the bar
        // tables.
        tpl_graba_familia(lista, (int32_t)d.size(), caj, numTabla >= 0 ? registro : NULL, &baseTablas);
        for (dibujo_t &x : d) {
            // The group's table goes only with the first drawing of the group.
            const BOOL conTabla = !rutaTabla.empty() && x.portico == d.front().portico;
            // This must match the parts written below, condition by condition. A first frame with
            // a second drawing, legend and table, and no details, has 1 + 1 + 1 + 1 = 4. The
            // details are counted before det_graba_detalles receives primero by address.
            const int32_t partes = 1 + (x.rutaV.empty() ? 0 : 1) + (leyenda ? 1 : 0) + (conTabla ? 1 : 0) +
                                   (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
            tpl_graba_dibujo(lista, 0, partes,
                             cad_formato_texto("%s %d Gr.%d", textoPortico.c_str(), (int)x.portico, (int)g).c_str(),
                             FALSO);
            // How often the frame is built: standing for 2 equal frames in a group of 3 floors
            // gives 6.
            const int32_t veces = plantas * x.cuenta;
            const std::string titulo = cad_formato_texto("%s N. %d Gr.%d", textoPortico.c_str(), (int)x.portico, (int)g);
            // the frame's table rows go with its last part: the outside program's, or the frame drawn here
            const std::function<BOOL(const std::string &)> tabla = [&](const std::string &ruta) -> BOOL {
                char base[DIBCP_MAX_NOMBRE] = "";
                // Returning FALSO before anything is written lets graba_parte put the empty data
                // line instead.
                if (numTabla < 0 || x.e.empty() || !cambesc_base(ruta, base, sizeof base)) return FALSO;
                return contgrup_tabla_barras(NULL, NULL, obra, base, x.nombre.c_str(), lista, columnas, numTabla,
                                             baseTablas, (int32_t)x.e.size(), x.e.data(), mermaVigas, medv_diametro,
                                             pil_nombre_fichero_fpl);
            };
            // With a second drawing this part goes once and without table, and the second carries
            // the occurrences and the rows, so neither is counted twice. Without it, this part
            // carries both.
            graba_parte(lista, x.rutaV.empty() ? veces : 1, x.c, titulo, x.ruta, x.rutaV.empty() ? tabla : std::function<BOOL(const std::string &)>());
            if (!x.rutaV.empty())
                graba_parte(lista, veces, x.cV,
                            cad_formato_texto("%s %d Gr.%d", textoPortico.c_str(), (int)x.portico, (int)g), x.rutaV,
                            tabla);
            if (leyenda) cgresp_graba_parte(lista, rutaLeyenda, anchoLeyenda, altoLeyenda, tituloLeyenda.c_str());
            if (conTabla) {
                // The same lines as graba_parte writes, spelled out because the table comes with a
                // width and height instead of an outline.
                fputs("1\r\n", lista);
                tpl_graba_datos_dibujo(lista, 0, 0, 0., 0, NULL, NULL);
                tpl_graba_rectangulo(lista, anchoTabla, altoTabla);
                tpl_graba_linea(lista, cad_formato_texto("Res. Med. Vig. Gr.%d", (int)g).c_str(), TPL_MAX_NOMBRE_PARTE);
                tpl_graba_linea(lista, rutaTabla.c_str(), TPL_MAX_RUTA_PLANO);
                fputs("0\r\n", lista);
            }
            // Called after partes was worked out, since it may change primero for the drawings
            // that follow.
            if (detalles != NULL) det_graba_detalles(lista, detalles, &primero);
            vplan_libera_contorno(&x.c);
            vplan_libera_contorno(&x.cV);
            dibujados++;
        }
    }
    // Written before the array is destroyed, and also when no drawing came out.
    graba_errores(obra, errores);
    arr_Destruir(errores);
    port_libera_opciones(&opc);
    if (!abierto) vig_cierra_fichero_porticos();
    return dibujados > 0 ? 1 : 0;
}
