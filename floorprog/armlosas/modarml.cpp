// modarml.cpp - edit state, write-back and XOR set-up (modarml.h).
#define MODULO_FUENTE "modarml (UNIDIR)"
#include "modarml.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "atrib.h"
#include "diarlopu.h"
#include "obra.h"
#include "obrapath.h"
#include "panyo.h"
#include "planta.h"
#include "primitiv.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"

#define MSG_COPIA_IMPOSIBLE "#2161#"
#define MSG_BORRADO_IMPOSIBLE "#2162#"
#define MSG_RESTAURACION_FALLIDA "#2163#"
#define MSG_CAMBIOS_DESCARTADOS "#2164#"

uint8_t vdefCambiosArmLos = 0;

namespace {

std::vector<std::string> s_copiadas;   // file names copied in the open period
std::string s_obra;                    // the job they belong to
BOOL s_borrado_avisado = FALSO;

const char *obra_de(planta_uni_t *planta)
{
    const obra_t *o = planta != NULL ? pl_obra(planta) : NULL;
    return o != NULL && o->nombre != NULL ? o->nombre : NULL;
}

std::string nombre_malla(int nMalla)
{
    char n[16];
    snprintf(n, sizeof n, "MA%03d.ALO", nMalla);
    return n;
}

std::string nombre_punzonamiento(const char *obra)
{
    char *b = vdir_componentes_ruta(obra, 4);
    std::string r = std::string(b != NULL ? b : "") + ".PUL";
    if (b != NULL) cad_libera(b);
    return r;
}

std::string ruta(const char *obra, const char *carpeta, const std::string &nombre)
{
    char *r = opath_ruta_fichero(obra, carpeta, nombre.c_str(), FALSO);
    std::string s = r != NULL ? r : "";
    free(r);
    return s;
}

// The files of the floor's meshes and the punching file (the stale copies
// a new period clears).
std::vector<std::string> ficheros_de_la_planta(planta_uni_t *planta, const char *obra)
{
    std::vector<std::string> r;
    for (uint32_t e : dap_lista_mallas(planta != NULL ? pl_panyos(planta) : NULL, CIERTO))
        r.push_back(nombre_malla((int)(e & 0xFFFF)));
    r.push_back(nombre_punzonamiento(obra));
    return r;
}

BOOL borra(const std::string &r)
{
    if (r.empty() || !vdir_existe_fichero(r.c_str())) return CIERTO;
    if (vdir_remove(r.c_str()) == 0) return CIERTO;
    if (!s_borrado_avisado) aviso_interno(MSG_BORRADO_IMPOSIBLE, FALSO, r.c_str());
    s_borrado_avisado = CIERTO;
    return FALSO;
}

BOOL graba_diario(const char *obra)
{
    const std::string d = ruta(obra, "TMP", MAL_DIARIO);
    if (d.empty()) return FALSO;
    const std::string temporal = d + "$";   // written whole, then renamed over the journal
    FILE *f = lc_fopen_sin_control(temporal.c_str(), "wb");
    if (f == NULL) return FALSO;
    BOOL bien = CIERTO;
    for (const std::string &n : s_copiadas) bien = bien && fprintf(f, "%s\r\n", n.c_str()) > 0;
    if (fflush(f) != 0) bien = FALSO;
    if (fclose(f) != 0) bien = FALSO;
    if (bien) bien = vdir_rename(temporal.c_str(), d.c_str()) == 0;
    if (!bien) vdir_remove(temporal.c_str());
    return bien;
}

std::vector<std::string> lee_diario(const char *obra)
{
    std::vector<std::string> r;
    const std::string d = ruta(obra, "TMP", MAL_DIARIO);
    FILE *f = d.empty() ? NULL : lc_fopen_sin_control(d.c_str(), "rb");
    if (f == NULL) return r;
    char linea[64];
    while (fgets(linea, sizeof linea, f) != NULL && r.size() < 1000) {
        std::string n = linea;
        while (!n.empty() && (n.back() == '\n' || n.back() == '\r' || n.back() == 0x1A)) n.pop_back();
        // only names this module writes: no folders
        if (!n.empty() && n.size() <= 12 && n.find_first_of("\\/:") == std::string::npos) r.push_back(n);
    }
    fclose(f);
    return r;
}

// Restores the copies of nombres; the journal goes when all came back.
void restaura(const char *obra, const std::vector<std::string> &nombres)
{
    BOOL todas = CIERTO;
    for (const std::string &n : nombres) {
        const std::string copia = ruta(obra, "TMP", n), resultado = ruta(obra, "RES", n);
        if (copia.empty() || !vdir_existe_fichero(copia.c_str())) continue;
        if (!fich_copia_sustituyendo(copia.c_str(), resultado.c_str())) {
            aviso_interno(MSG_RESTAURACION_FALLIDA, FALSO, resultado.c_str());
            todas = FALSO;
            continue;   // the copy stays for the next load
        }
        if (!borra(copia)) todas = FALSO;
    }
    if (todas) borra(ruta(obra, "TMP", MAL_DIARIO));
}

void cierra_periodo(void)
{
    s_copiadas.clear();
    s_obra.clear();
    vdefCambiosArmLos = 0;
}

}  // namespace

/* ---------------------------------------------------------------- the edit state */

BOOL mal_copia_antes_de_cambiar(int nMalla, BOOL punzonamiento, planta_uni_t *planta)
{
    if (punzonamiento) ASERTO_TEXTO(nMalla == 0, "nMalla == 0");
    else ASERTO_TEXTO(nMalla >= 0, "nMalla >= 0");
    const char *obra = obra_de(planta);
    if (obra == NULL || (!punzonamiento && nMalla < 0)) return FALSO;
    if (vdefCambiosArmLos == 0) {
        s_borrado_avisado = FALSO;
        for (const std::string &n : ficheros_de_la_planta(planta, obra)) borra(ruta(obra, "TMP", n));
        s_copiadas.clear();
        s_obra = obra;
        vdefCambiosArmLos = 1;
    }
    const std::string nombre = punzonamiento ? nombre_punzonamiento(obra) : nombre_malla(nMalla);
    for (const std::string &n : s_copiadas)
        if (n == nombre) return CIERTO;   // one copy a period, taken before its first change
    const std::string resultado = ruta(obra, "RES", nombre), copia = ruta(obra, "TMP", nombre);
    if (resultado.empty() || !vdir_existe_fichero(resultado.c_str())) return CIERTO;   // nothing to keep
    s_copiadas.push_back(nombre);
    char *tmp = opath_ruta_fichero(obra, "TMP", NULL, FALSO);   // made here, never ending the program
    if (tmp != NULL && !vdir_existe_fichero(tmp)) vdir_mkdir(tmp);
    free(tmp);
    if (copia.empty() || !graba_diario(obra) || !fich_copia_sustituyendo(resultado.c_str(), copia.c_str())) {
        s_copiadas.pop_back();
        if (!copia.empty()) graba_diario(obra);
        aviso_interno(MSG_COPIA_IMPOSIBLE, FALSO, resultado.c_str());
        return FALSO;
    }
    return CIERTO;
}

void mal_marca_cambio(void)
{
    ASERTO_TEXTO(vdefCambiosArmLos != 0, "vdefCambiosArmLos != 0");
    vdefCambiosArmLos = 2;
}

void mal_borra_copias(planta_uni_t *planta)
{
    const char *obra = !s_obra.empty() ? s_obra.c_str() : obra_de(planta);
    if (obra != NULL) {
        s_borrado_avisado = FALSO;
        borra(ruta(obra, "TMP", MAL_DIARIO));   // first: the copies are no longer to be restored
        std::vector<std::string> nombres = s_copiadas;
        for (const std::string &n : ficheros_de_la_planta(planta, obra)) nombres.push_back(n);
        for (const std::string &n : nombres) borra(ruta(obra, "TMP", n));
    }
    cierra_periodo();
}

void mal_restaura_copias(planta_uni_t *planta)
{
    if (vdefCambiosArmLos == 0) return;
    if (vdefCambiosArmLos == 1) {
        mal_borra_copias(planta);
        return;
    }
    const char *obra = !s_obra.empty() ? s_obra.c_str() : obra_de(planta);
    if (obra != NULL) {
        s_borrado_avisado = FALSO;
        const std::string o = obra;
        restaura(o.c_str(), s_copiadas);
    }
    cierra_periodo();
}

void mal_al_cargar_grupo(planta_uni_t *planta)
{
    if (vdefCambiosArmLos != 0) return;   // a period of this run is open
    const char *obra = obra_de(planta);
    if (obra == NULL) return;
    const std::string d = ruta(obra, "TMP", MAL_DIARIO);
    if (d.empty() || !vdir_existe_fichero(d.c_str())) return;
    s_borrado_avisado = FALSO;
    restaura(obra, lee_diario(obra));
    aviso_interno(MSG_CAMBIOS_DESCARTADOS, FALSO);
}

int mal_num_copias(void) { return (int)s_copiadas.size(); }

/* ---------------------------------------------------------------- write-back */

BOOL mal_graba_barras_alineacion(int nAlin, char HoV, char IoS, int tipo, const fal_t *lista, int nGrupo)
{
    if (tipo < 0 || tipo > 2) {
        aviso_interno("Tipo de losa %d en la grabacion de barras", FALSO, tipo);
        return FALSO;
    }
    mal_marca_cambio();
    if (!fal_vacia_alineacion(nAlin, HoV, IoS)) return FALSO;
    for (const fal_t *b = lista; b != NULL; b = b->sig) {
        const char clase = tipo == 2 ? 'R' : 'L';
        const int cada = tipo == 2 ? b->cada : b->cada * 5;
        const int modo = nGrupo > 0 && nGrupo == b->grupoI ? 2 : 1;
        if (!fal_graba_barra(nAlin, HoV, IoS, b->indDiam, cada, b->pataI, b->pataD, b->xgi, b->ygi, b->xgd, b->ygd,
                             b->grupoI, b->grupoD, b->numero_en_paquete, clase, b->lin_agrup[0], b->lin_agrup[1],
                             b->lin_agrup[2], b->lin_agrup[3], modo, b->nAgrupacion, -1, -1, b->patI_desnivel,
                             b->patD_desnivel, b->con_texto))
            return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- XOR marks */

void gguardar_xor(int16_t color)
{
    gguardar();
    gmodo_xor();
    ggrosor(1);
    gcolor(color);
    d_ClipPantalla();
}
