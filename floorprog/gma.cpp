// gma.cpp - the STS copies of the automatic wall generation (see gma.h).
#include "gma.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "obra.h"
#include "obrapath.h"
#include "opciones.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkstr.h"

#define MODULO_FUENTE "gma"

namespace {

std::string toma(char *s)
{
    std::string r = s != NULL ? s : "";
    cad_libera(s);
    return r;
}

std::string fichero_grupo(const char *obra, unsigned g, const char *ext)
{
    char nombre[16];
    snprintf(nombre, sizeof nombre, "GR%03u%s", g, ext);
    return toma(opath_ruta_fichero(obra, "DAT", nombre, FALSO));
}

std::string copia_obra(const char *obra) { return toma(opath_fichero_obra_tmp(obra, GMA_EXTENSION)); }

}  // namespace

BOOL gma_guarda_sts(obra_t *obra)
{
    const char *nombre = obra != NULL ? obra->nombre : NULL;
    if (nombre == NULL || !vdir_existe_fichero(nombre)) {
        aviso_interno("No existe el fichero de la obra %s", FALSO, nombre != NULL ? nombre : "");
        return FALSO;
    }
    std::vector<std::pair<std::string, std::string>> copias = {{nombre, copia_obra(nombre)}};
    for (unsigned g = 0; g <= obra->numGrupos; g++) {
        std::string pln = fichero_grupo(nombre, g, ".PLN");
        if (pln.empty() || !vdir_existe_fichero(pln.c_str())) {
            aviso_interno("No se generan muros: falta el fichero del grupo %s", FALSO, pln.c_str());
            return FALSO;
        }
        copias.emplace_back(pln, fichero_grupo(nombre, g, GMA_EXTENSION));
    }
    std::string muros = toma(opath_fichero_dat(nombre, "MUROS.DAT"));
    if (!muros.empty() && vdir_existe_fichero(muros.c_str()))
        copias.emplace_back(muros, toma(opath_fichero_dat(nombre, "MUROS.STS")));
    vdir_crea_directorios_de_fichero(copias[0].second.c_str());
    for (const auto &c : copias)
        if (c.second.empty() || !fich_copia_sustituyendo(c.first.c_str(), c.second.c_str())) {
            aviso_interno("No se ha podido copiar %s", FALSO, c.first.c_str());
            return FALSO;
        }
    return CIERTO;
}

void gma_recupera_sts(const char *nombre_obra)
{
    if (nombre_obra == NULL || !vdir_existe_fichero(nombre_obra)) {
        aviso_interno("No existe el fichero de la obra %s", FALSO, nombre_obra != NULL ? nombre_obra : "");
        return;
    }
    const std::string sts = copia_obra(nombre_obra);
    if (sts.empty() || !vdir_existe_fichero(sts.c_str())) {
        aviso_interno("No hay fichero con extension STS para recuperar", FALSO);
        return;
    }
    // copy -> file, every one checked before anything is overwritten
    std::vector<std::pair<std::string, std::string>> restaurar = {{sts, nombre_obra}};
    for (unsigned g = 0;; g++) {
        std::string pln = fichero_grupo(nombre_obra, g, ".PLN");
        std::string copia = fichero_grupo(nombre_obra, g, GMA_EXTENSION);
        const BOOL hayCopia = !copia.empty() && vdir_existe_fichero(copia.c_str());
        if (g < 2 && (pln.empty() || !vdir_existe_fichero(pln.c_str()))) {
            aviso_interno("No se recupera la obra: falta el fichero del grupo %s", FALSO, pln.c_str());
            return;
        }
        if (!hayCopia) break;
        restaurar.emplace_back(copia, pln);
    }
    for (const auto &r : restaurar) {
        if (!fich_copia_sustituyendo(r.first.c_str(), r.second.c_str())) {
            aviso_interno("No se ha podido recuperar %s", FALSO, r.second.c_str());
            return;
        }
        vdir_borra_fichero(r.first.c_str());
    }
    std::string muros = toma(opath_fichero_dat(nombre_obra, "MUROS.DAT"));
    if (!muros.empty() && vdir_existe_fichero(muros.c_str())) vdir_borra_fichero(muros.c_str());
}
