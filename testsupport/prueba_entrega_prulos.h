// prueba_entrega_prulos.h - the slab hand-over PRULOS.TMP read back for
// tests by the slab model program's own reader (lc_lee_prulos), and its
// record seen group by group, mesh by mesh, as the tests of its writer
// look at it.  A refusal of the reader answers its exit code and reason
// instead of ending the test program.  Needs velk_slabs_model.
//
//   prueba_lee_prulos(texto, idioma, norma, &f)   "" or "código C: razón"
//   f.p                                   the reader's record, whole
//   f.grupos[g].mallas[k].losas[s]        the same, regrouped (copies)
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "losacont.h"
#include "prueba_termina.h"
#include "velkconf.h"

struct prl_malla_t : malla_losas_t {
    std::vector<lc_contorno_prulos_t> limites;
    uint16_t numdelosas_de_calculo = 0;
    std::vector<lc_losa_prulos_t> losas;   // the calculated ones first
    void a_planta(double x, double y, double *px, double *py) const { lc_malla_a_planta(this, x, y, px, py); }
};

struct prl_grupo_t {
    std::vector<double> cotas;
    uint32_t nudosPorPlanta = 0;
    std::vector<prl_malla_t> mallas;
};

struct prl_fichero_t {
    lc_prulos_t p;
    unsigned idioma = 0, F = 0, numModos = 0, norma = 0, nTotalLosas = 0;
    std::vector<prl_grupo_t> grupos;
};

// The restraint of a shared node from its two letters: 'N' free, 'G' turns
// fixed, 'Z' the vertical fixed, 'A' both.
inline char prueba_coaccion(const lc_nudo_prulos_t &n)
{
    return n.c1 == 'N' ? (n.c2 == 'N' ? 'N' : 'G') : (n.c2 == 'N' ? 'Z' : 'A');
}

// Reads the text as DORVALE reads PRULOS.TMP, the language idioma and the
// job's concrete code norma expected (either < 0: the settings').
inline std::string prueba_lee_prulos(const std::string &texto, int idioma, int norma, prl_fichero_t *f)
{
    *f = prl_fichero_t{};
    std::vector<char> copia(texto.begin(), texto.end());
    FILE *fich = fmemopen(copia.empty() ? nullptr : copia.data(), copia.size(), "r");
    if (fich == nullptr && !copia.empty()) return "fmemopen";
    if (fich == nullptr) fich = tmpfile();
    lc_opciones_prulos_t op;
    lc_opciones_prulos(&op);
    if (idioma >= 0) op.idioma = idioma;
    if (norma >= 0) op.norma = norma;
    lc_prulos_t *p = &f->p;
    const int codigo = termina([&] { lc_lee_prulos(fich, "PRULOS.TMP", &op, p); });
    fclose(fich);
    if (codigo != -1) return "código " + std::to_string(codigo) + ": " + razon;
    f->idioma = p->datos.idioma;
    f->F = p->datos.numHipotesisFrontEstaticas;
    f->numModos = p->datos.numModos;
    f->norma = p->datos.norma;
    f->nTotalLosas = p->nTotalLosas;
    for (size_t g = 0; g < p->s_numDeGrupos; g++) {
        prl_grupo_t gr;
        gr.cotas = p->grupos.at(g).cotaDePlanta;
        gr.nudosPorPlanta = p->s_nudosPorPlantaGrupo.at(g);
        for (size_t m = p->s_numMallasGrupo.at(g); m < p->s_numMallasGrupo.at(g + 1); m++) {
            prl_malla_t ma;
            static_cast<malla_losas_t &>(ma) = p->mallas.at(m);
            ma.limites = p->limites.at(m);
            ma.numdelosas_de_calculo = p->numdelosas_de_calculo.at(m);
            for (size_t s = p->s_numLosasMalla.at(m); s < p->s_numLosasMalla.at(m + 1); s++) ma.losas.push_back(p->losas.at(s));
            gr.mallas.push_back(std::move(ma));
        }
        f->grupos.push_back(std::move(gr));
    }
    return "";
}
