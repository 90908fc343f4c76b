// dibcp.cpp - the main program's plans table (see dibcp.h).
#define MODULO_FUENTE "dibcp"
#include "dibcp.h"
#include "medvigas.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "almuros.h"
#include "cambesc.h"
#include "cargcim.h"
#include "dgopcvig.h"
#include "dibcuadp.h"
#include "vigasgrp.h"
#include "desrot.h"
#include "dibdpil.h"
#include "fncpil.h"
#include "obra.h"
#include "obrapath.h"
#include "planos.h"
#include "plcond.h"
#include "plplanta.h"
#include "plvigas.h"
#include "plreplan.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"

// Builds the table of functions through which the main program reaches the plans code, and
// implements several of its slots: the concrete code, beam name offsets, deletion of a work's plot
// files, and the folders and paths of column plots. Where a path function receives a work, the
// path comes from the work's own name; otherwise it is built from the folder and work names, which
// must first pass nombre_simple. dibcp_nombre_dibujo stands apart: it fills a drawing name from a
// format, a prefix and a list of numbers, and refuses any format or number that does not fit.
BOOL dibcp_nombre_dibujo(char *nombre, size_t tam, const char *formato, const char *prefijo, const int32_t *n,
                         int32_t numNumeros)
{
    if (nombre == NULL || tam == 0) return FALSO;
    // Emptied at once, so each later refusal leaves an empty name and not an old one.
    nombre[0] = '\0';
    if (formato == NULL) return FALSO;
    std::string salida;
    int32_t k = 0;
    for (const char *p = formato; *p != '\0'; p++) {
        if (*p != '%') {
            salida += *p;
            continue;
        }
        // A "%" at the end of the format puts p on the terminator, which fails both tests below,
        // so the function returns before the loop can step past the end. "%%" is refused too.
        p++;
        if (*p == 's') {
            if (prefijo == NULL) return FALSO;
            salida += prefijo;
            continue;
        }
        // "%0N" then "d", "u" or "hu"
        if (*p != '0' || !isdigit((unsigned char)p[1])) return FALSO;
        // For "%02d" p moves from the "0" to the "2", the width becomes 2 and p stops on the "d",
        // which the loop's own p++ then passes.
        p++;
        int ancho = 0;
        while (isdigit((unsigned char)*p)) ancho = ancho * 10 + (*p++ - '0');
        if (*p == 'h') p++;
        if ((*p != 'd' && *p != 'u') || k >= numNumeros || n == NULL) return FALSO;
        const int32_t v = n[k++];
        char cifras[16];
        snprintf(cifras, sizeof cifras, "%0*d", ancho, (int)v);
        // With "%02d", 7 gives "07" and 123 is refused for its three characters. The sign needs
        // its own test: -5 prints as "-5", which is just two characters wide.
        if (v < 0 || (int)strlen(cifras) > ancho) return FALSO;   // it would run into the next field
        salida += cifras;
    }
    // The format must use up all the numbers, and the terminator must fit as well. "%s%02d%02u"
    // with "PL", 3 and 12 gives "PL0312", which needs a tam of at least 7.
    if (k != numNumeros || salida.size() + 1 > tam) return FALSO;
    memcpy(nombre, salida.c_str(), salida.size() + 1);
    return CIERTO;
}

namespace {

// A name that can only name a file inside its folder.
BOOL nombre_simple(const char *nombre)
{
    // ".." is refused anywhere in the name, so "a..b" fails too.
    if (nombre == NULL || nombre[0] == '\0' || strstr(nombre, "..") != NULL) return FALSO;
    // The cast matters for accented letters: where char is signed, their bytes are negative and
    // would count as control characters.
    for (const char *p = nombre; *p != '\0'; p++)
        if (*p == '/' || *p == '\\' || *p == ':' || (unsigned char)*p < 32 || *p == 127) return FALSO;
    return CIERTO;
}

// Slot 0's shape carries only the group, not the sheet's numbers: the beam
// sheets read their measurement files through medv_lee_medicion_vigas.
void *sin_medicion_vigas(obra_t *, int16_t) { return NULL; }

}   // namespace

// Joins five partial tables into the main one. The caller supplies the start, end, exit, default
// steels and floor plan functions; the other slots are fixed here. Arguments are matched to slots
// by position, so two functions of the same type can be swapped without a compile error.
fncPlanos *dibcp_crea_fnc_planos(obra_t *obra, pln_plano_de_planta_t plano_de_planta,
                                 pln_fin_destruir_y_salir_t fin_destruir_y_salir,
                                 pln_aceros_de_armaduras_predeterminadas_t aceros_predeterminadas,
                                 pln_sin_argumentos_t inicio, pln_sin_argumentos_t fin)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return NULL;
    fncPlantas_t *plantas = fncplano_crea_fnc_plantas(inicio, fin, pln_plano_planta, pln_plano_vigas, pln_imprime_planos_de_vigas,
                                                      pln_vuelve_de_planos_de_vigas, pln_plano_replanteo, pln_plano_alzado_muros,
                                                      pln_lanzar_dialogo_opciones_de_vigas, pln_norma_horm,
                                                      pln_cambio_en_desplazamientos_de_nombre_viga,
                                                      pln_borra_planos_obra,
                                                      aceros_predeterminadas, fin_destruir_y_salir, plano_de_planta);
    fncPilares_t *pilares =
        fncplano_crea_fnc_pilares(pil_clave_obra, pil_existe_CPU, pil_no_hay_pilares_en_las_plantas,
                                  pil_existe_fichero_esfuerzos, pil_hay_pilares_a_cimentacion, pil_hay_datos_para_alzado_de_muros,
                                  pil_crea_directorio_fpl, pil_nombre_fichero_fpl, pil_despiece_de_pilares, pil_cuadro_de_pilares,
                                  pil_cargcim_ajusta_num_planos, pil_cargcim_ajusta_nuevos_planos,
                                  pil_cargcim_edita_despl_rotulos, pil_cargcim_cargas_a_cimentacion,
                                  pil_lee_lineas_de_cota, pil_lee_porticos_reales, pil_existe_Ds);
    fncAireAcondicionado_t *aire = fncplano_crea_fnc_aire_acondicionado(cc_PlanoCond3D, cc_PlanoCondPlanta);
    // This table takes a generic slot type, so the casts hide the four signatures from the
    // compiler. Whoever calls a slot must cast it back to the function's real type, and a changed
    // signature must be followed there by hand.
    fncCambiaEscala_t *escala = fncplano_crea_tabla4(   // the scale change of a composition's drawing
        reinterpret_cast<fncplano_slot_t>(cambesc_crea_datos_para_cambio_escala),
        reinterpret_cast<fncplano_slot_t>(cambesc_libera_datos_para_cambio_escala),
        reinterpret_cast<fncplano_slot_t>(cambesc_cambia_escala_dibujo),
        reinterpret_cast<fncplano_slot_t>(cambesc_hay_dibujos_escalables));
    fncMediciones_t *mediciones = fncplano_crea_fnc_mediciones(sin_medicion_vigas, medv_diametro, medv_existen_aceros_obra);
    // The structure and ducts flags are reduced to 0 or 1 before narrowing, so a nonzero value
    // cannot be lost. All the partial tables are built whatever the flags say.
    return fncplano_crea_principal((int16_t)(obra->con_estructura != 0), (int16_t)(obra->con_conductos != 0),
                                   plantas, pilares, aire, escala, mediciones);
}

int16_t pln_norma_horm(obra_t *obra)
{
    // Without a work the code set in the general configuration applies.
    return (int16_t)(obra != NULL ? obra->normaHorm : Internacional.norma);
}

int16_t pln_cambio_en_desplazamientos_de_nombre_viga(obra_t *obra, const char *clave, double dx, double dy)
{
    if (obra == NULL || clave == NULL) return 0;
    return desrot_asigna_por_nombre(obra, clave, dx, dy) ? 1 : 0;
}

// Works in two steps: it first collects the paths of the .FPL, .MPL and TPLnn files in the work's
// folder, and then deletes them.
void pln_borra_planos_obra(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->nombre == NULL) return;
    char *carpeta = opath_fichero_tmp(obra->nombre, NULL);
    if (carpeta == NULL) return;
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(carpeta, sistema, sizeof sistema);
    // Deletion waits until the scans are over, because removing entries while a directory_iterator
    // runs leaves it unspecified whether it still sees them.
    std::vector<std::string> borrar;
    std::error_code e;
    // The folder is scanned once per extension. If it cannot be opened, the error goes into e and
    // the scan is empty.
    for (const char *ext : {".FPL", ".MPL"})
        for (const auto &f : std::filesystem::directory_iterator(sistema, e)) {
            std::string x = f.path().extension().string();
            // Upper-cased so that ".fpl" matches as well; toupper needs the unsigned char cast for
            // bytes above 127.
            for (char &c : x) c = (char)toupper((unsigned char)c);
            if (x == ext && f.is_regular_file(e)) borrar.push_back(f.path().string());
        }
    for (unsigned k = 0; k < 100; k++) {   // TPL00 always tried, then up to the first missing one
        char nombre[8];
        snprintf(nombre, sizeof nombre, "TPL%02u", k);
        // These names have no extension, so the scan above does not find them. If TPL00 is
        // missing, TPL01 and TPL02 exist and TPL03 is missing, the last two are collected and the
        // search stops at 03; a TPL05 would stay.
        const std::filesystem::path p = std::filesystem::path(sistema) / nombre;
        if (std::filesystem::is_regular_file(p, e))
            borrar.push_back(p.string());
        else if (k > 0)
            break;
    }
    for (const std::string &f : borrar) std::filesystem::remove(f, e);   // a failed delete is left
    cad_libera(carpeta);
}

char *pil_clave_obra(const char *nombreObra, obra_t *obra)
{
    // A given work takes precedence and nombreObra is then ignored. A missing name gives an empty
    // string, not NULL.
    if (obra != NULL) return obra->nombre != NULL ? vdir_componentes_ruta(obra->nombre, 4) : cad_duplica("");
    return cad_duplica(nombreObra != NULL ? nombreObra : "");
}

void pil_crea_directorio_fpl(const char *dirBase, const char *nombreObra, obra_t *obra)
{
    if (obra != NULL) {
        // Called for its effect on the folder; the returned path is not used and is freed just
        // below.
        char *carpeta = obra->nombre != NULL ? opath_fichero_tmp(obra->nombre, NULL) : NULL;   // made when missing
        ASERTO_PUNTERO(carpeta);
        if (carpeta != NULL) cad_libera(carpeta);
        return;
    }
    // dirBase may be NULL but not empty, because nombre_simple refuses an empty string.
    if (nombre_simple(nombreObra) && (dirBase == NULL || nombre_simple(dirBase)))
        vplan_crea_directorios_planos(dirBase, nombreObra);
}

// ruta must have room for VELK_MAX_PATH characters. It is emptied first, so an empty string on
// return tells the caller that no path could be formed.
void pil_nombre_fichero_fpl(const char *dirBase, const char *nombreObra, const char *nombreBase, obra_t *obra,
                            char *ruta)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL) return;
    ruta[0] = '\0';
    ASERTO_PUNTERO(nombreBase);
    if (!nombre_simple(nombreBase)) return;
    if (obra != NULL) {
        if (obra->nombre == NULL) return;
        const std::string fichero = std::string(nombreBase) + ".FPL";
        char *r = opath_fichero_tmp(obra->nombre, fichero.c_str());
        // A path that is too long leaves ruta empty; a cut one could name another file.
        if (r != NULL && strlen(r) < VELK_MAX_PATH) strcpy(ruta, r);
        if (r != NULL) cad_libera(r);
        return;
    }
    // The same test as in pil_crea_directorio_fpl, so both functions accept the same folder and
    // work names.
    if (!nombre_simple(nombreObra) || (dirBase != NULL && !nombre_simple(dirBase))) return;
    // The base name goes in without an extension here, unlike the branch above, which adds ".FPL"
    // itself.
    vplan_nombre_fichero_plano(dirBase, nombreObra, nombreBase, ruta);
}
