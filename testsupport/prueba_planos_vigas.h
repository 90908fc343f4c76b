// prueba_planos_vigas.h - the plans environment of the beam envelope and
// label sheets as the floor program's tests see it: the job's real plan
// lists (the views' slots of selport_lista, counted as they are called),
// the composition run and the two plan slots of the construction drawings,
// registered as selport's services, writing what they do into a log.
// Header only.
//
// A test stores a view's choice with prueba_pv_guarda, through the real
// writer, into the job's <job>.LPN or <job>.LPQ of its data folder, and
// finds it with prueba_pv_ruta_lista; prueba_pv_lecturas and
// prueba_pv_escrituras count the calls of the two list slots.
//
// The callback tables of the two program kinds are built and freed as the
// plans environment does ("tabla 12", "tabla 13", "libera tabla n").
// The plan slots run as the construction drawings do: envelopes, for every
// group, every chosen beam line, "open" a plot file, call the drawing slot
// with (plan, group, index, first, last) and "close" it; labels count the
// drawings with slot 1, then for every group, every floor of slot 2's
// range, every chosen beam line and every beam 1 to slot 0's count open a
// plot file and call slot 3.  Each drawing goes to a new plot file
// ("/PLANOS/VIGAS.FPL"), the current channel while it is drawn.  The log
// lines say which.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "obrapath.h"
#include "selport.h"
#include "selport_lista.h"
#include "uni.h"
#include "velkstr.h"
#include "velkdir.h"
#include "velkspy.h"
#include "vplan.h"

inline std::vector<std::string> prueba_pv_registro;
inline std::vector<std::string> prueba_pv_carpetas;   // data and job folders of each composition
inline int prueba_pv_lecturas = 0, prueba_pv_escrituras = 0;

namespace prueba_pv {

// The real list slots, called through counting ones.
inline BOOL (*s_lee_real)(tipo_plano_t *, const char *, const char *, int32_t, int32_t) = nullptr;
inline BOOL (*s_graba_real)(const tipo_plano_t *, const char *, const char *) = nullptr;
inline BOOL lee_tipo(tipo_plano_t *t, const char *fichero, const char *carpeta, int32_t nGrupos, int32_t nPlantas)
{
    prueba_pv_lecturas++;
    return s_lee_real(t, fichero, carpeta, nGrupos, nPlantas);
}
inline BOOL graba_tipo(const tipo_plano_t *t, const char *fichero, const char *carpeta)
{
    prueba_pv_escrituras++;
    return s_graba_real(t, fichero, carpeta);
}

inline int16_t lanza(const char *nombre, int16_t prog, const char *datos, const char *obra, const selport_fnc_t *fnc,
                     void *plano)
{
    prueba_pv_carpetas.push_back(datos);
    prueba_pv_carpetas.push_back(obra);
    prueba_pv_registro.push_back(std::string("lanza ") + nombre + " " + std::to_string(prog));
    return fnc->plano(plano, fnc);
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

inline int16_t plano_envolventes(void *plano, const selport_fnc_t *fnc)
{
    pl_envol_vigas_t *p = static_cast<pl_envol_vigas_t *>(plano);
    int total = 0, hecho = 0;
    for (uint16_t g = 0; g < p->grupos.numGruposSel; g++) total += p->grupos.seleccion_en_grupo[g].nElementos;
    for (uint16_t g = 0; g < p->grupos.numGruposSel; g++)
        for (uint16_t i = 0; i < p->grupos.seleccion_en_grupo[g].nElementos; i++) {
            vplan_salida_t *sal = abre_dibujo();
            fnc->dibuja_envolventes(p, (int16_t)g, (int16_t)i, hecho == 0, hecho + 1 == total);
            hecho++;
            cierra_dibujo(sal);
        }
    return 1;
}

inline int16_t plano_etiquetas(void *plano, const selport_fnc_t *fnc)
{
    pl_etiq_vigas_t *p = static_cast<pl_etiq_vigas_t *>(plano);
    int32_t total = 0, hecho = 0;
    for (uint16_t g = 0; g < p->grupos.numGruposSel; g++) total += fnc->numero_vigas_grupo(p, (int16_t)g, p->por_plantas);
    prueba_pv_registro.push_back("dibujos " + std::to_string(total));
    defplano_etiquetas_t o{};
    for (uint16_t g = 0; g < p->grupos.numGruposSel; g++) {
        int16_t desde = 0, hasta = 0;
        fnc->desde_hasta_pl(&desde, &hasta, (int16_t)g, p->por_plantas);
        const seleccion_grupo_t *s = &p->grupos.seleccion_en_grupo[g];
        for (int16_t u = desde; u <= hasta; u++)
            for (uint16_t i = 0; i < s->nElementos; i++) {
                const int16_t n = fnc->numero_vigas_portico_grupo(s, (int16_t)i, (int16_t)g);
                for (int16_t v = 1; v <= n; v++) {
                    vplan_salida_t *sal = abre_dibujo();
                    fnc->dibuja_etiquetas_viga_portico(p, &o, (int16_t)g, u, desde, hasta, (int16_t)i, v, hecho == 0,
                                                       hecho + 1 == total);
                    hecho++;
                    cierra_dibujo(sal);
                }
            }
    }
    return 1;
}

// The callback tables as the plans environment builds them, each a new
// record until it is freed; the log says which.
inline selport_fnc_t *crea_envolventes(selport_plano_slot_t plano, selport_dibuja_envolventes_t dibuja)
{
    prueba_pv_registro.push_back("tabla 12");
    selport_fnc_t *f = new selport_fnc_t{};
    f->prog = PRG_TRABEX_ENVOLVENTES;
    f->plano = plano;
    f->dibuja_envolventes = dibuja;
    return f;
}
inline selport_fnc_t *crea_etiquetas(selport_plano_slot_t plano, const selport_dibuja_etiquetas_t *d)
{
    prueba_pv_registro.push_back("tabla 13");
    selport_fnc_t *f = new selport_fnc_t{};
    f->prog = PRG_TRABEX_ETIQUETAS;
    f->plano = plano;
    f->numero_vigas_portico_grupo = d->numero_vigas_portico_grupo;
    f->numero_vigas_grupo = d->numero_vigas_grupo;
    f->desde_hasta_pl = d->desde_hasta_pl;
    f->dibuja_etiquetas_viga_portico = d->dibuja_etiquetas_viga_portico;
    return f;
}
inline void libera_tabla(selport_fnc_t *f)
{
    prueba_pv_registro.push_back("libera tabla " + std::to_string(f != nullptr ? f->prog : -1));
    delete f;
}

}  // namespace prueba_pv

// The job's real lists, the run and the plan slots registered over the
// slots a test already filled (the beam results' ones stay as they are).
inline void prueba_pv_registra(selport_servicios_t s = *selport_servicios())
{
    selport_registra_servicios(&s);
    selport_registra_listas();
    s = *selport_servicios();
    prueba_pv::s_lee_real = s.tpl_lee_tipo_plano;
    prueba_pv::s_graba_real = s.tpl_graba_tipo_plano;
    s.tpl_lee_tipo_plano = prueba_pv::lee_tipo;
    s.tpl_graba_tipo_plano = prueba_pv::graba_tipo;
    s.impr_lanza_planos = prueba_pv::lanza;
    s.pln_plano_envol_vigas = prueba_pv::plano_envolventes;
    s.pln_plano_etiq_vigas = prueba_pv::plano_etiquetas;
    s.fnc_crea_envolventes = prueba_pv::crea_envolventes;
    s.fnc_crea_etiquetas = prueba_pv::crea_etiquetas;
    s.fnc_libera = prueba_pv::libera_tabla;
    selport_registra_servicios(&s);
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
    if (prueba_pv::s_graba_real == nullptr) prueba_pv_registra();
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
    prueba_pv::s_lee_real = nullptr;
    prueba_pv::s_graba_real = nullptr;
    prueba_pv_registro.clear();
    prueba_pv_carpetas.clear();
    prueba_pv_lecturas = prueba_pv_escrituras = 0;
    selport_registra_servicios(nullptr);
}
