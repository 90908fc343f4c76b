// prueba_planos_vigas.h - the plans environment of the beam envelope and
// label sheets as the floor program's tests see it: a plan-type store, the
// composition run and the two plan slots of the construction drawings,
// registered as selport's services, writing what they do into a log.
// Header only.
//
// The plan-type store keeps, per file name, the bytes of the plan record the
// way the plan-type file stores it: kind u16, scale i32, groups u16, then
// per group esPosibleSeleccionar u16, tipo_seleccion i32, nElementos u16 and,
// for SEL_GRUPO_VARIOS only, the nElementos u16 numbers (never the pointer);
// for labels porPlanta u16 and the header (u16 length and its characters).
// All little-endian.  prueba_pv_bytes lets a test put damaged or misfit
// records into it.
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
#include <map>
#include <string>
#include <vector>

#include "selport.h"
#include "velkdir.h"
#include "velkspy.h"
#include "vplan.h"

inline std::map<std::string, std::vector<uint8_t>> prueba_pv_bytes;
inline std::vector<std::string> prueba_pv_registro;
inline std::vector<std::string> prueba_pv_carpetas;   // data and job folders of each composition
inline int prueba_pv_lecturas = 0, prueba_pv_escrituras = 0;

namespace prueba_pv {

inline void u16(std::vector<uint8_t> &b, uint16_t v) { b.push_back((uint8_t)v); b.push_back((uint8_t)(v >> 8)); }
inline void i32(std::vector<uint8_t> &b, int32_t v)
{
    for (int i = 0; i < 4; i++) b.push_back((uint8_t)((uint32_t)v >> (8 * i)));
}

struct Lector {
    const std::vector<uint8_t> &b;
    size_t p = 0;
    bool ok = true;
    uint16_t u16()
    {
        if (p + 2 > b.size()) { ok = false; return 0; }
        uint16_t v = (uint16_t)(b[p] | (b[p + 1] << 8));
        p += 2;
        return v;
    }
    int32_t i32()
    {
        if (p + 4 > b.size()) { ok = false; return 0; }
        uint32_t v = 0;
        for (int i = 0; i < 4; i++) v |= (uint32_t)b[p + i] << (8 * i);
        p += 4;
        return (int32_t)v;
    }
};

inline std::vector<uint8_t> escribe(const plano_vigas_t &p)
{
    std::vector<uint8_t> b;
    const bool etiq = p.tipo == PLANO_ETIQ_VIGAS;
    const grupos_seleccion_t &g = etiq ? p.etiq.grupos : p.envol.grupos;
    u16(b, (uint16_t)p.tipo);
    i32(b, etiq ? p.etiq.escala : p.envol.escala);
    u16(b, g.nGrupos);
    for (uint16_t i = 0; i < g.nGrupos; i++) {
        const seleccion_en_grupo_t &s = g.grupo[i];
        u16(b, s.esPosibleSeleccionar);
        i32(b, s.tipo_seleccion);
        u16(b, s.nElementos);
        if (s.tipo_seleccion == SEL_GRUPO_VARIOS && s.elementos != nullptr)
            for (uint16_t j = 0; j < s.nElementos; j++) u16(b, s.elementos[j]);
    }
    if (!etiq) {
        u16(b, p.envol.tamanyoVertical);
        u16(b, (uint16_t)p.envol.dibujarMomentos);
        u16(b, (uint16_t)p.envol.dibujarCortantes);
        u16(b, (uint16_t)p.envol.dibujarTorsores);
        b.push_back(p.envol.porcentajeMomentos);
        b.push_back(p.envol.porcentajeCortantes);
    }
    if (etiq) {
        u16(b, (uint16_t)p.etiq.porPlanta);
        const uint16_t n = (uint16_t)strlen(p.etiq.cabeceraEtiqueta);
        u16(b, n);
        b.insert(b.end(), p.etiq.cabeceraEtiqueta, p.etiq.cabeceraEtiqueta + n);
    }
    return b;
}

// The record read back; FALSO (nothing kept) when the bytes run short.
inline BOOL lee(const std::vector<uint8_t> &b, tipopl_t *t)
{
    Lector l{b};
    plano_vigas_t *p = static_cast<plano_vigas_t *>(mem_calloc(1, sizeof(plano_vigas_t)));
    p->tipo = (int16_t)l.u16();
    const bool etiq = p->tipo == PLANO_ETIQ_VIGAS;
    grupos_seleccion_t &g = etiq ? p->etiq.grupos : p->envol.grupos;
    (etiq ? p->etiq.escala : p->envol.escala) = l.i32();
    g.nGrupos = l.u16();
    g.grupo = static_cast<seleccion_en_grupo_t *>(mem_calloc(g.nGrupos + 1u, sizeof(seleccion_en_grupo_t)));
    for (uint16_t i = 0; i < g.nGrupos && l.ok; i++) {
        seleccion_en_grupo_t &s = g.grupo[i];
        s.esPosibleSeleccionar = l.u16();
        s.tipo_seleccion = l.i32();
        s.nElementos = l.u16();
        if (s.tipo_seleccion == SEL_GRUPO_VARIOS && s.nElementos > 0 && l.ok) {
            s.elementos = static_cast<uint16_t *>(mem_calloc(s.nElementos, sizeof(uint16_t)));
            for (uint16_t j = 0; j < s.nElementos; j++) s.elementos[j] = l.u16();
        }
    }
    if (!etiq && l.ok) {   // the sheet's options, a new plan's when the bytes stop here
        p->envol.tamanyoVertical = SELPORT_ALTO_ENVOLVENTES;
        p->envol.dibujarMomentos = p->envol.dibujarCortantes = p->envol.dibujarTorsores = CIERTO;
        p->envol.porcentajeMomentos = SELPORT_PCT_MOMENTOS, p->envol.porcentajeCortantes = SELPORT_PCT_CORTANTES;
        if (l.p + 10 <= b.size()) {
            p->envol.tamanyoVertical = l.u16();
            p->envol.dibujarMomentos = (int16_t)l.u16();
            p->envol.dibujarCortantes = (int16_t)l.u16();
            p->envol.dibujarTorsores = (int16_t)l.u16();
            p->envol.porcentajeMomentos = b[l.p++];
            p->envol.porcentajeCortantes = b[l.p++];
        }
    }
    if (etiq && l.ok) {
        p->etiq.porPlanta = (int16_t)l.u16();
        const uint16_t n = l.u16();
        for (uint16_t i = 0; i < n && i < SELPORT_MAX_CABECERA && l.p < b.size(); i++)
            p->etiq.cabeceraEtiqueta[i] = (char)b[l.p++];
    }
    t->nPlanos = 1;
    t->plano = p;
    if (!l.ok) {
        selport_libera_tipo_plano(t);
        return FALSO;
    }
    return CIERTO;
}

inline char *nombre_fichero(int16_t prog)
{
    char *n = static_cast<char *>(mem_calloc(16, 1));
    strcpy(n, prog == PRG_TRABEX_ETIQUETAS ? "ETIQUETA.TPL" : "ENVOLVEN.TPL");
    return n;
}
inline BOOL lee_tipo(tipopl_t *t, const char *fichero, const char *, int32_t, int32_t)
{
    prueba_pv_lecturas++;
    t->nPlanos = 0;
    t->plano = nullptr;
    auto i = prueba_pv_bytes.find(fichero);
    if (i == prueba_pv_bytes.end()) return CIERTO;   // no plan stored yet
    return lee(i->second, t);
}
inline BOOL graba_tipo(const tipopl_t *t, const char *fichero, const char *)
{
    prueba_pv_escrituras++;
    if (t->nPlanos != 1 || t->plano == nullptr) return FALSO;
    prueba_pv_bytes[fichero] = escribe(*t->plano);
    return CIERTO;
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
    selport_envol_t *p = static_cast<selport_envol_t *>(plano);
    int total = 0, hecho = 0;
    for (uint16_t g = 0; g < p->grupos.nGrupos; g++) total += p->grupos.grupo[g].nElementos;
    for (uint16_t g = 0; g < p->grupos.nGrupos; g++)
        for (uint16_t i = 0; i < p->grupos.grupo[g].nElementos; i++) {
            vplan_salida_t *sal = abre_dibujo();
            fnc->dibuja_envolventes(p, (int16_t)g, (int16_t)i, hecho == 0, hecho + 1 == total);
            hecho++;
            cierra_dibujo(sal);
        }
    return 1;
}

inline int16_t plano_etiquetas(void *plano, const selport_fnc_t *fnc)
{
    selport_etiq_t *p = static_cast<selport_etiq_t *>(plano);
    int32_t total = 0, hecho = 0;
    for (uint16_t g = 0; g < p->grupos.nGrupos; g++) total += fnc->numero_vigas_grupo(p, (int16_t)g, p->porPlanta);
    prueba_pv_registro.push_back("dibujos " + std::to_string(total));
    defplano_etiquetas_t o{};
    for (uint16_t g = 0; g < p->grupos.nGrupos; g++) {
        int16_t desde = 0, hasta = 0;
        fnc->desde_hasta_pl(&desde, &hasta, (int16_t)g, p->porPlanta);
        const seleccion_en_grupo_t *s = &p->grupos.grupo[g];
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

// The store, the run and the plan slots registered over the slots a test
// already filled (the beam results' ones stay as they are).
inline void prueba_pv_registra(selport_servicios_t s = *selport_servicios())
{
    s.tpl_nombre_fichero = prueba_pv::nombre_fichero;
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

inline void prueba_pv_reinicia(void)
{
    prueba_pv_bytes.clear();
    prueba_pv_registro.clear();
    prueba_pv_carpetas.clear();
    prueba_pv_lecturas = prueba_pv_escrituras = 0;
    selport_registra_servicios(nullptr);
}
