// dlgcopia.cpp - the copy dialog.
#define MODULO_FUENTE "dlgcopia (ENTORNO)"

#include "dlgcopia.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dfobra.h"
#include "dlginfo.h"
#include "dlgobra.h"
#include "herram.h"
#include "listaitm.h"
#include "plat_unidad.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkmsg.h"
#include "velkstr.h"

enum { IT_NOMBRE = 1, IT_TITULO = 3, IT_UNIDADES = 7, IT_CARPETAS = 8, IT_CARPETA = 9 };

static dlg_func_t s_funcPrueba = NULL;
static qdlog s_dlg = NULL;
static std::string s_carpeta;                 // "X:\A\B" (no trailing '\' past the root)
static std::vector<std::string> s_lineas;     // the folder list
static int16_t s_flag = 0;
static int16_t s_posUnidad = 0;

void dfich_PonFuncionDialogoCopia(dlg_func_t func) { s_funcPrueba = func; }
const char *dfich_CarpetaCopia(void) { return s_carpeta.c_str(); }

static std::string sin_barra(std::string c)
{
    if (c.size() > 3 && c.back() == '\\') c.pop_back();
    return c;
}

static void *dato_carpeta(int16_t, int16_t lin, int16_t)
{
    static char celda[LI_MAX_TEXTO + 1];
    snprintf(celda, sizeof celda, "%s", lin >= 0 && lin < (int16_t)s_lineas.size() ? s_lineas[(size_t)lin].c_str() : "");
    return celda;
}

// Lists the sub-folders of `carpeta` and shows it in item 9.
static void pon_carpeta(const std::string &carpeta)
{
    s_carpeta = sin_barra(carpeta);
    s_lineas.clear();
    if (s_carpeta.size() > 3) s_lineas.push_back("..");
    vdir_lista_ficheros_t dirs = {};
    char u[3] = {s_carpeta[0], ':', '\0'};
    vdir_lista_todo_en(u, s_carpeta.c_str() + 2, "", NULL, &dirs);
    for (int32_t i = 0; i < dirs.numero; i++)
        if (dirs.lista[i][0] != '.') s_lineas.push_back(dirs.lista[i]);
    vdir_libera_lista(&dirs);
    if (s_dlg == NULL) return;
    li_DefineLineas(dlg_GetItem(s_dlg, IT_CARPETAS), static_cast<int16_t>(s_lineas.size()), dato_carpeta, NULL);
    dlg_SetTextoItem(s_dlg, dlg_GetItem(s_dlg, IT_CARPETA), s_carpeta.c_str());
}

void dfich_EntraCarpetaCopia(int16_t i)
{
    if (i < 0 || i >= static_cast<int16_t>(s_lineas.size())) return;
    std::string c = s_carpeta;
    if (s_lineas[(size_t)i] == "..") {
        size_t p = c.rfind('\\');
        c = p <= 2 ? c.substr(0, 3) : c.substr(0, p);
    } else {
        c = (c.size() > 3 ? c + "\\" : c) + s_lineas[(size_t)i];
    }
    if (vdir_existe_fichero(c.c_str())) pon_carpeta(c);
}

static void doble_carpeta(qdlog, qitem, int16_t lin, int16_t) { dfich_EntraCarpetaCopia(lin); }

static int16_t item_unidad(qdlog q, qitem, qevt)
{
    const dsc_tabla_unidades_t *t = dfich_TablaDiscos();
    int16_t pos = pop_GetSeleccion(q, IT_UNIDADES);
    if (pos < 0 || pos >= t->numDiscos) return 0;
    char l = static_cast<char>('A' + t->discos[pos].unidad);
    char c[VELK_MAX_PATH] = "\\";
    std::string carpeta;
    if (plat_carpeta_actual(l, c, sizeof c) == 0) carpeta = std::string(1, l) + ":" + c;
    if (carpeta.empty() || !vdir_existe_fichero(carpeta.c_str())) {
        pop_SetSeleccion(q, IT_UNIDADES, s_posUnidad);
        return 0;
    }
    s_posUnidad = pos;
    pon_carpeta(carpeta);
    return 0;
}

static std::string destino_sin_ext(qdlog q)
{
    const char *n = dlg_GetTextoItem(dlg_GetItem(q, IT_NOMBRE));
    std::string c = s_carpeta.size() > 3 ? s_carpeta + "\\" : s_carpeta;
    return c + (n != NULL ? n : "");
}

static int16_t al_terminar(qdlog q, int16_t resultado)
{
    if (resultado != 1) return 1;
    return dfich_ValidaNombreDestinoCopia(destino_sin_ext(q).c_str(), s_flag) == 1 ? 1 : 0;
}

int16_t dfich_DialogoCopia(char *ruta, int16_t tam, char *titulo, int16_t *unidad, int16_t flag, int16_t editTitulo)
{
    ASERTO_PUNTERO(ruta);
    ASERTO_PUNTERO(unidad);
    if (ruta == NULL || unidad == NULL) return 0;
    s_flag = flag;
    s_dlg = res_LeeDialogo(ENTORNO_RECURSOS, DFICH_DIALOGO_COPIA, RES_IDIOMA_DEFECTO);
    ASERTO(s_dlg != NULL);
    if (s_dlg == NULL) return 0;
    qdlog q = s_dlg;
    if (q->titulo != NULL) cad_libera(q->titulo);
    q->titulo = cad_duplica(flag == 0 ? "#866#" : "#865#");
    std::string origen = ruta, carpeta = ruta, nombre;
    if (flag == 0) {
        size_t p = origen.rfind('\\');
        carpeta = p == std::string::npos ? "" : origen.substr(0, p + 1);
        nombre = p == std::string::npos ? origen : origen.substr(p + 1);
        size_t e = nombre.rfind('.');
        if (e != std::string::npos) nombre.resize(e);
    }
    if (carpeta.size() < 2 || carpeta[1] != ':') {
        std::string c = carpeta.empty() ? "" : carpeta;
        char actual[VELK_MAX_PATH] = "\\";
        plat_carpeta_actual(plat_unidad_actual(), actual, sizeof actual);
        carpeta = std::string(1, plat_unidad_actual()) + ":" + (c.empty() || c[0] != '\\' ? actual : c);
    }
    dlg_SetTextoItem(q, dlg_GetItem(q, IT_NOMBRE), nombre.c_str());
    dlg_SetTextoItem(q, dlg_GetItem(q, IT_TITULO), titulo != NULL ? titulo : "");
    dlg_HabilitaItem(dlg_GetItem(q, IT_TITULO), editTitulo ? CIERTO : FALSO);
    const dsc_tabla_unidades_t *tabla = dfich_TablaDiscos();
    std::vector<std::string> nombres;
    s_posUnidad = 0;
    for (uint16_t i = 0; i < tabla->numDiscos; i++) {
        nombres.push_back(std::string(1, static_cast<char>('A' + tabla->discos[i].unidad)) + ":");
        if (tabla->discos[i].unidad == *unidad) s_posUnidad = static_cast<int16_t>(i);
    }
    std::vector<const char *> p;
    for (const std::string &s : nombres) p.push_back(s.c_str());
    if (!p.empty())
        h_LlenaPopUp(q, dlg_GetItem(q, IT_UNIDADES), p.data(), static_cast<int16_t>(p.size()), s_posUnidad, 4,
                     static_cast<int16_t>(p.size() < 8 ? p.size() : 8));
    dlg_SetFuncItem(dlg_GetItem(q, IT_UNIDADES), item_unidad);
    li_SetFuncDobleClic(dlg_GetItem(q, IT_CARPETAS), doble_carpeta);
    pon_carpeta(carpeta);
    if (s_funcPrueba != NULL) dlg_SetFuncDlog(q, s_funcPrueba);
    int16_t r = dlg_EjecutaDlogFunc(q, al_terminar);
    if (r == 1) {
        if (titulo != NULL && tam > 0) {
            const char *tt = dlg_GetTextoItem(dlg_GetItem(q, IT_TITULO));
            snprintf(titulo, static_cast<size_t>(tam), "%s", tt != NULL ? tt : "");
        }
        if (s_posUnidad < tabla->numDiscos) *unidad = static_cast<int16_t>(tabla->discos[s_posUnidad].unidad);
        snprintf(ruta, VELK_MAX_PATH, "%s.%s", destino_sin_ext(q).c_str(), dfich_Extension());
    }
    dlg_LiberaDlog(q);
    s_dlg = NULL;
    return r == 1 ? 1 : 0;
}
