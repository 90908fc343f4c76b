// prueba_planos_vigas.h - the plans environment of the beam envelope and
// label sheets as the floor program's tests see it: the job's real plan
// lists (the plans environment's reader and writer in selport's list slots,
// counted as they are called), the plans environment's callback tables, a
// plans entry that runs the table's plan slot on the list it is given, and
// the two plan slots of the construction drawings, registered as selport's
// services, writing what they do into a log.  Header only.
//
// A test stores a view's choice with prueba_pv_guarda, through the real
// writer, into the job's <job>.LPN or <job>.LPQ of its data folder, and
// finds it with prueba_pv_ruta_lista; prueba_pv_lecturas and
// prueba_pv_escrituras count the calls of the two list slots;
// prueba_pv_carpetas holds the list and composition folders of each entry.
//
// The callback tables of the two program kinds are the real ones
// ("tabla 12", "tabla 13", "libera tabla n").  The entry ("lanza <dirBase>
// <kind>") reads the list of its list folder and runs the plan slot on the
// view's plan.  The plan slots run as the construction drawings do:
// envelopes, for every group, every chosen beam line, "open" a plot file,
// call the drawing callback with (plan, group, index, first, last) and
// "close" it; labels count the drawings with slot 1, then for every group,
// every floor of slot 2's range, every chosen beam line and every beam 1 to
// slot 0's count open a plot file and call slot 3.  Each drawing goes to a
// new plot file ("/PLANOS/VIGAS.FPL"), the current channel while it is
// drawn.  The log lines say which.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <climits>

#include "fncplano.h"
#include "imprplanent.h"
#include "obrapath.h"
#include "envplano.h"
#include "etiplano.h"
#include "selport.h"
#include "tipopl.h"
#include "uni.h"
#include "velkstr.h"
#include "velkdir.h"
#include "velkspy.h"
#include "vplan.h"

inline std::vector<std::string> prueba_pv_registro;
inline std::vector<std::string> prueba_pv_carpetas;   // data and job folders of each composition
inline int prueba_pv_lecturas = 0, prueba_pv_escrituras = 0;
inline bool prueba_pv_registrado = false;   // the slots below are registered

namespace prueba_pv {

// The real list reader and writer, called through counting slots.
inline BOOL lee_tipo(const char *nombreObra, const char *carpeta, const char *ext, tipo_plano_t *t,
                     int32_t numPerifericos, int32_t numTipos, int32_t numGrupos, int32_t numPlantas,
                     uint16_t *cargas, uint16_t *replanteo, int32_t norma, tpl_error_t *error)
{
    prueba_pv_lecturas++;
    return tpl_lee_tipo_plano(nombreObra, carpeta, ext, t, numPerifericos, numTipos, numGrupos, numPlantas, cargas,
                              replanteo, norma, error);
}
inline BOOL graba_tipo(const char *nombreObra, const char *carpeta, const char *ext, tipo_plano_t *t)
{
    prueba_pv_escrituras++;
    return tpl_graba_tipo_plano(nombreObra, carpeta, ext, t);
}

// The plans entry: the view's plan read from the list of carpetaLista by the
// real reader, then the table's plan slot run on it.
inline int32_t lanza(const char *dirBase, const char *nombreObra, obra_t *, int16_t, int16_t, const int16_t *,
                     const char *, char *const *, char *const *, int32_t prog, const char *carpetaLista, int16_t,
                     const char *carpetaComposicion, fncPlanos *fnc)
{
    prueba_pv_carpetas.push_back(carpetaLista != nullptr ? carpetaLista : "");
    prueba_pv_carpetas.push_back(carpetaComposicion != nullptr ? carpetaComposicion : "");
    prueba_pv_registro.push_back(std::string("lanza ") + dirBase + " " + std::to_string(prog));
    const char *ext = imprplan_ext_lista_planos(prog, nullptr, fnc);
    tipo_plano_t t{};
    if (ext == nullptr || !tpl_lee_tipo_plano(nombreObra, carpetaLista, ext, &t, INT32_MAX, 0, 0, 0, nullptr,
                                              nullptr, 0, nullptr))
        return -1;
    int32_t r = -1;
    for (int32_t i = 0; i < t.numero; i++) {
        plano_t &p = t.lista[i];
        if (p.tipo == PLANO_ENVOL_VIGAS && fnc->fncEnvolventes != nullptr)
            r = fnc->fncEnvolventes->pln_plano_envol_vigas(dirBase, nombreObra, 1, nullptr, 0, &p.u.pl_envol_vigas, 0,
                                                           nullptr, nullptr, fnc->fncEnvolventes->llamada);
        else if (p.tipo == PLANO_ETIQ_VIGAS && fnc->fncEtiquetas != nullptr)
            r = fnc->fncEtiquetas->pln_plano_etiq_vigas(dirBase, nombreObra, 1, nullptr, 0, &p.u.pl_etiq_vigas, 0,
                                                        nullptr, nullptr, fnc->fncEtiquetas->fncDibujaEtiquetas);
    }
    tpl_libera_tipo_plano(&t);
    return r;
}

// A plot file of its own for each drawing, the current channel while it is drawn.
inline vplan_salida_t *abre_dibujo(void)
{
    prueba_pv_registro.push_back("abre");
    vdir_crea_directorios_de_fichero("/PLANOS/VIGAS.FPL");
    return vplan_crea_salida_fpl("/PLANOS/VIGAS.FPL");
}
inline void cierra_dibujo(vplan_salida_t *s)
{
    if (s != nullptr) vplan_cierra_salida(s);
    prueba_pv_registro.push_back("cierra");
}

inline int16_t plano_envolventes(const char *, const char *, int16_t, FILE *, int32_t, void *plano, int16_t,
                                 const void *, const void *, fncplano_slot_t llamada)
{
    pl_envol_vigas_t *p = static_cast<pl_envol_vigas_t *>(plano);
    const auto dibuja = reinterpret_cast<decltype(&envplano_dibuja_envolventes_portico)>(llamada);
    int total = 0, hecho = 0;
    for (uint16_t g = 0; g < p->grupos.numGruposSel; g++) total += p->grupos.seleccion_en_grupo[g].nElementos;
    for (uint16_t g = 0; g < p->grupos.numGruposSel; g++)
        for (uint16_t i = 0; i < p->grupos.seleccion_en_grupo[g].nElementos; i++) {
            vplan_salida_t *sal = abre_dibujo();
            dibuja(p, (int16_t)g, (int16_t)i, hecho == 0, hecho + 1 == total);
            hecho++;
            cierra_dibujo(sal);
        }
    return 1;
}

inline int16_t plano_etiquetas(const char *, const char *, int16_t, FILE *, int32_t, void *plano, int16_t,
                               const void *, const void *, fncDibujaEtiquetas_t *fnc)
{
    pl_etiq_vigas_t *p = static_cast<pl_etiq_vigas_t *>(plano);
    const auto vigas_portico = reinterpret_cast<decltype(&etiplano_numero_vigas_portico_grupo)>(fnc->slot[0]);
    const auto vigas_grupo = reinterpret_cast<decltype(&etiplano_numero_vigas_grupo)>(fnc->slot[1]);
    const auto desde_hasta = reinterpret_cast<decltype(&etiplano_desde_hasta_pl)>(fnc->slot[2]);
    const auto dibuja = reinterpret_cast<decltype(&etiplano_dibuja_etiquetas_viga_portico)>(fnc->slot[3]);
    int32_t total = 0, hecho = 0;
    for (uint16_t g = 0; g < p->grupos.numGruposSel; g++) total += vigas_grupo(p, (int16_t)g, p->por_plantas);
    prueba_pv_registro.push_back("dibujos " + std::to_string(total));
    defplano_etiquetas_t o{};
    for (uint16_t g = 0; g < p->grupos.numGruposSel; g++) {
        int16_t desde = 0, hasta = 0;
        desde_hasta(&desde, &hasta, (int16_t)g, p->por_plantas);
        const seleccion_grupo_t *s = &p->grupos.seleccion_en_grupo[g];
        for (int16_t u = desde; u <= hasta; u++)
            for (uint16_t i = 0; i < s->nElementos; i++) {
                const int16_t n = vigas_portico(s, (int16_t)i, (int16_t)g);
                for (int16_t v = 1; v <= n; v++) {
                    vplan_salida_t *sal = abre_dibujo();
                    dibuja(p, &o, (int16_t)g, u, desde, hasta, (int16_t)i, v, hecho == 0, hecho + 1 == total);
                    hecho++;
                    cierra_dibujo(sal);
                }
            }
    }
    return 1;
}

// The plans environment's own callback tables, each built and freed by it;
// the log says which.
inline fncPlanos *crea_envolventes(pln_plano_envol_vigas_t plano, fncplano_slot_t llamada)
{
    prueba_pv_registro.push_back("tabla 12");
    return fncplano_crea_envolventes(plano, llamada);
}
inline fncPlanos *crea_etiquetas(pln_plano_etiq_vigas_t plano, fncDibujaEtiquetas_t *d)
{
    prueba_pv_registro.push_back("tabla 13");
    return fncplano_crea_etiquetas(plano, d);
}
inline void libera_tabla(fncPlanos *f)
{
    prueba_pv_registro.push_back("libera tabla " + std::to_string(f != nullptr ? f->tipo : -1));
    fncplano_libera(f);
}

}  // namespace prueba_pv

// The job's real lists, the run and the plan slots registered over the
// slots a test already filled (the beam results' ones stay as they are).
inline void prueba_pv_registra(selport_servicios_t s = *selport_servicios())
{
    s.tpl_nombre_fichero = imprplan_ext_lista_planos;
    s.tpl_lee_tipo_plano = prueba_pv::lee_tipo;
    s.tpl_graba_tipo_plano = prueba_pv::graba_tipo;
    s.impr_lanza_planos = prueba_pv::lanza;
    s.pln_plano_envol_vigas = prueba_pv::plano_envolventes;
    s.pln_plano_etiq_vigas = prueba_pv::plano_etiquetas;
    s.fnc_crea_envolventes = prueba_pv::crea_envolventes;
    s.fnc_crea_etiquetas = prueba_pv::crea_etiquetas;
    s.fnc_libera = prueba_pv::libera_tabla;
    selport_registra_servicios(&s);
    prueba_pv_registrado = true;
}

// The drive path of the job's list of the program kind (LPN or LPQ).
inline std::string prueba_pv_ruta_lista(obra_t *obra, int16_t prog)
{
    char *carpeta = opath_fichero_dat(obra->nombre, NULL);
    std::string r = std::string(carpeta != nullptr ? carpeta : "") + "/" + uni_nombreObra +
                    (prog == PRG_TRABEX_ETIQUETAS ? ".LPQ" : ".LPN");
    if (carpeta != nullptr) cad_libera(carpeta);
    return r;
}

// Stores plan as the view's choice in the job's list through the real
// writer (the counters left as they were); FALSO when it was not written.
inline BOOL prueba_pv_guarda(const plano_t &plano, int16_t prog, obra_t *obra)
{
    const int antes = prueba_pv_escrituras;
    if (!prueba_pv_registrado) prueba_pv_registra();
    plano_t copia = plano;
    tipo_plano_t t{};
    t.numero = 1;
    t.lista = &copia;
    const BOOL r = selport_graba(&t, prog, obra);
    prueba_pv_escrituras = antes;
    return r;
}

inline void prueba_pv_reinicia(void)
{
    prueba_pv_registrado = false;
    prueba_pv_registro.clear();
    prueba_pv_carpetas.clear();
    prueba_pv_lecturas = prueba_pv_escrituras = 0;
    selport_registra_servicios(nullptr);
}
