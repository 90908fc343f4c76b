// darivuvu.cpp - the block library's drawings converted into details (see darivuvu.h).
#define MODULO_FUENTE "darivuvu"
#include "darivuvu.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "biblio.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dxffpl.h"
#include "progreso.h"
#include "velkdet.h"
#include "funcdib.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_plano.h"

namespace {

// The lines of a text file, ends dropped, each cut to 2047 characters.
BOOL lee_lineas(const char *ruta, std::vector<std::string> *lineas)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    // Binary mode hands over the line ends as they are stored, so the loop treats LF, CR LF and a
    // lone CR alike.
    FILE *f = fopen(sistema, "rb");
    if (f == NULL) return FALSO;
    std::string l;
    int c;
    BOOL pendiente = FALSO;
    while ((c = fgetc(f)) != EOF) {
        if (c == '\n' || c == '\r') {
            if (c == '\r') {
                // A CR takes a following LF with it; another character goes back to be read as the
                // start of the next line. So "a", CR, CR, "b" gives "a", an empty line and "b".
                const int d = fgetc(f);
                if (d != '\n' && d != EOF) ungetc(d, f);
            }
            lineas->push_back(l);
            l.clear();
            pendiente = FALSO;
        } else {
            if (l.size() < 2047) l += (char)c;
            pendiente = CIERTO;
        }
    }
    // pendiente is set only by text after the last line end: an unterminated last line is kept,
    // and a file that ends in a line end gains no extra empty line.
    if (pendiente) lineas->push_back(l);
    fclose(f);
    return CIERTO;
}

// A count or a scale at the start of a line (blanks, tabs and commas before
// it); the rest after it.
BOOL numero_de(const std::string &l, long *n, const char **resto)
{
    const char *p = l.c_str();
    while (*p == ' ' || *p == '\t' || *p == ',') p++;
    // strtol would accept a sign; asking for a digit here keeps *n from ever being negative, which
    // the callers rely on when they cast it to size_t.
    if (*p < '0' || *p > '9') return FALSO;
    // strtol sets errno on overflow but does not clear it, so an old value would refuse a good
    // number.
    errno = 0;
    char *fin = NULL;
    *n = strtol(p, &fin, 10);
    if (errno != 0 || *n > 65535) return FALSO;
    // The rest points into the text of l and holds only while that string is neither changed nor
    // destroyed.
    if (resto != NULL) *resto = fin;
    return CIERTO;
}

// The line number is counted from 1, so callers pass their index plus one.
void rechaza(const char *ruta, size_t linea)
{
    aviso_interno("La lista de escalas %s no se puede leer en la l\xA1nea %d: no se usa", FALSO, ruta, (int)linea);
}

// The name is cut at its first dot, not its last: "/DARIVUVU/A/MURO.V2.DXF" gives "MURO". A null
// path gives an empty name.
std::string nombre_base(const char *ruta)
{
    std::string r = ruta != NULL ? ruta : "";
    const size_t b = r.find_last_of("/\\");
    if (b != std::string::npos) r = r.substr(b + 1);
    const size_t p = r.find('.');
    return p != std::string::npos ? r.substr(0, p) : r;
}

BOOL elige_por_color(dxffpl_color_t *colores, uint16_t n)
{
    for (uint16_t i = 0; i < n; i++) colores[i].pluma = bloc_pluma_color(colores[i].color);
    return CIERTO;
}

}   // namespace

// Expected layout: a count of directories, two lines for each (name, description), then optionally
// a count of scales and one line for each. A missing file returns FALSO silently, a bad count with
// a message, and both leave the list empty. The list is reset without freeing, so a filled one
// must go through bloc_libera_escalas first.
BOOL bloc_lee_escalas(const char *ruta, bloc_escalas_t *lista)
{
    *lista = bloc_escalas_t();
    std::vector<std::string> l;
    if (!lee_lineas(ruta, &l)) return FALSO;
    size_t i = 0;
    long numDirs = 0;
    // The count is checked against the lines left before the loop indexes them: 3 directories need
    // 6 more lines. Testing i against the size first keeps the unsigned subtraction from wrapping.
    if (i >= l.size() || !numero_de(l[i], &numDirs, NULL) || (size_t)numDirs * 2 > l.size() - i - 1) {
        rechaza(ruta, i + 1);
        return FALSO;
    }
    i++;
    std::vector<bloc_descripcion_t> dirs;
    for (long k = 0; k < numDirs; k++, i += 2) dirs.push_back({cad_duplica(l[i].c_str()), cad_duplica(l[i + 1].c_str())});
    long numEscalas = 0;
    // A file that ends after the directories is accepted; numEscalas stays 0 and the scale loop
    // does not run.
    const BOOL conEscalas = i < l.size();
    if (conEscalas && (!numero_de(l[i], &numEscalas, NULL) || (size_t)numEscalas > l.size() - i - 1)) {
        rechaza(ruta, i + 1);
        // The duplicated strings are still held only by this local vector, whose destructor would
        // not free them.
        for (bloc_descripcion_t &d : dirs) {
            cad_libera(d.directorio);
            cad_libera(d.descripcion);
        }
        return FALSO;
    }
    i++;
    std::vector<bloc_escala_t> esc;
    for (long k = 0; k < numEscalas; k++, i++) {
        long e = 0;
        const char *resto = NULL;
        // Unlike a bad count, a bad scale line is skipped on its own. The upper limit keeps the
        // cast to int16_t exact.
        if (!numero_de(l[i], &e, &resto) || e <= 0 || e > INT16_MAX) continue;   // a scale of 0: ignored
        while (*resto == ' ' || *resto == '\t' || *resto == ',') resto++;
        // Blanks, tabs and commas around the name are dropped: "50, MURO1 " gives scale 50 for
        // "MURO1".
        std::string nombre = resto;
        while (!nombre.empty() && (nombre.back() == ' ' || nombre.back() == '\t')) nombre.pop_back();
        if (nombre.empty()) continue;
        esc.push_back({(int16_t)e, cad_duplica(nombre.c_str())});
    }
    lista->numDirs = (int32_t)dirs.size();
    if (!dirs.empty()) {
        lista->descrDir = (bloc_descripcion_t *)calloc(dirs.size(), sizeof(bloc_descripcion_t));
        memcpy(lista->descrDir, dirs.data(), dirs.size() * sizeof(bloc_descripcion_t));
    }
    // The stored count is that of the entries kept, not the one read from the file, as lines may
    // have been skipped.
    lista->numEscalas = (int32_t)esc.size();
    if (!esc.empty()) {
        lista->escDxf = (bloc_escala_t *)calloc(esc.size(), sizeof(bloc_escala_t));
        memcpy(lista->escDxf, esc.data(), esc.size() * sizeof(bloc_escala_t));
    }
    return CIERTO;
}

// Frees what bloc_lee_escalas allocated: first the strings of each entry, then the two arrays that
// hold their pointers.
void bloc_libera_escalas(bloc_escalas_t *lista)
{
    for (int32_t i = 0; i < lista->numDirs; i++) {
        cad_libera(lista->descrDir[i].directorio);
        cad_libera(lista->descrDir[i].descripcion);
    }
    for (int32_t i = 0; i < lista->numEscalas; i++) cad_libera(lista->escDxf[i].fichero);
    free(lista->descrDir);
    free(lista->escDxf);
    *lista = bloc_escalas_t();
}

// Folds colours 0 to 7 onto pens 1 to 4. A colour outside that range is not refused but shares pen
// 1 with colours 0 to 2.
BYTE bloc_pluma_color(int16_t color)
{
    switch (color) {
    case 0:
    case 1:
    case 2: return 1;
    case 3:
    case 4: return 2;
    case 5:
    case 6: return 3;
    case 7: return 4;
    default: return 1;
    }
}

int32_t bloc_escala_lista(const char *dxf, int32_t numEscalas, const bloc_escala_t *escDxf)
{
    const std::string base = nombre_base(dxf);
    // The first entry that matches wins. Entries without a positive scale are passed over, because
    // the caller divides by the result.
    for (int32_t i = 0; i < numEscalas; i++)
        if (escDxf[i].escala > 0 && cad_cadenas_compara(escDxf[i].fichero, base.c_str()) == 0) return escDxf[i].escala;
    if (getenv("ENPRUEBA") != NULL) aviso_interno("No se encuentra la escala del fichero '%s'", FALSO, base.c_str());
    return BLOC_ESCALA_DEFECTO;
}

// Reads the DXF twice: the first pass collects colours, description, scale and limits, the second
// writes the entities. Returns 0 when done, 7 when a file cannot be opened or created, 8 when the
// colours are refused, 9 when nothing was drawn, or else the reader's own error.
int16_t bloc_convierte_dxf(const char *dxf, const char *fpl, int32_t numEscalas, const bloc_escala_t *escDxf)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(dxf, sistema, sizeof sistema);
    // Declared before the guard so that it is destroyed after it: setvbuf needs the buffer to
    // outlive the open stream.
    std::vector<char> buffer(8192);
    // Covers the early return and exceptions. On the normal path the file is already closed and f
    // is NULL, so only dxffpl_libera runs a second time.
    struct abierto_t {
        FILE *f;
        ~abierto_t()
        {
            if (f != NULL) fclose(f);
            dxffpl_libera();
        }
    } abierto{fopen(sistema, "rb")};
    FILE *f = abierto.f;
    if (f == NULL) {
        aviso_interno("No se puede abrir el dibujo %s", FALSO, dxf);
        return 7;
    }
    setvbuf(f, buffer.data(), _IOFBF, buffer.size());
    fdib_inicia();
    dxffpl_inicia_lectura(f, dxf);
    dxffpl_color_t *colores = NULL;
    uint16_t numColores = 0;
    char capa[] = BLOC_CAPA_DESCRIPCION;
    // Goes in pointing at the layer name and may come back pointing at another string, which is
    // then freed at the end; the local array must not be.
    char *descripcion = capa;
    int32_t escala = 0;
    int16_t error = dxffpl_analiza(NULL, f, &colores, &numColores, NULL, NULL, &descripcion, &escala);
    vplan_salida_t *salida = NULL;
    if (error == 0) {
        // A scale found in the drawing itself takes precedence; the list is consulted only when
        // there is none.
        if (escala <= 0) escala = bloc_escala_lista(dxf, numEscalas, escDxf);
        for (uint16_t i = 0; i < numColores; i++) {
            const int16_t c = colores[i].color;
            if (getenv("ENPRUEBA") != NULL && (c < 0 || c > 7))
                aviso_interno("Color no esperado en %s: color %hd", FALSO, dxf, c);
        }
        elige_por_color(colores, numColores);
        if (!dxffpl_comprueba_colores(colores, numColores)) error = 8;
    }
    if (error == 0) {
        // The plan is created only once the analysis and the colours have passed, so a drawing
        // refused earlier leaves a plan already at that path untouched.
        salida = vplan_crea_salida_fpl(fpl);
        if (salida == NULL) {
            aviso_interno("No se puede crear el plano %s", FALSO, fpl);
            error = 7;
        }
    }
    if (error == 0) {
        fdib_reinicia_num_entidades();
        const char *defecto = msg_texto(MSG_CATALOGO_ENTORNO, 188);
        std::string d = descripcion != NULL ? descripcion : defecto != NULL ? defecto : "";
        // The description is always written as exactly 50 characters: one of 60 becomes its first
        // 47 plus three dots, a shorter one is padded with blanks.
        if (d.size() > 50) d = d.substr(0, 47) + "...";
        d.resize(50, ' ');
        vplan_graba_descripcion(salida, d.c_str());
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The limits of the first pass are fetched before fdib_inicia is called again and handed
        // back after it, ahead of the second pass.
        fdib_limites(&x0, &y0, &x1, &y1);
        fdib_inicia();
        fdib_pon_limites(x0, y0, x1, y1);
        // A scale of 50 draws at 0.02.
        fdib_pon_escala(1.0 / escala);
        fdib_pon_dibujar(1);
        dxffpl_define_capas(salida);
        rewind(f);
        dxffpl_inicia_lectura(f, dxf);
        error = dxffpl_lee_entidades(salida, f, FALSO, CIERTO);
    }
    fclose(f);
    // Tells the guard that the file is closed; otherwise its destructor would close it again.
    abierto.f = NULL;
    dxffpl_libera();
    if (salida != NULL) {
        const int32_t n = fdib_num_entidades();
        vplan_cierra_salida(salida);
        // A reading without errors that drew nothing still counts as a failure, so that the empty
        // plan is removed below.
        if (error == 0 && n == 0) {
            aviso_interno("#740#", CIERTO, dxf);
            error = 9;
        }
        if (error != 0) {
            // The plan is removed after it has been closed, since Windows does not normally delete
            // an open file. The buffer that held the DXF path is reused.
            vdir_ruta_sistema(fpl, sistema, sizeof sistema);
            remove(sistema);
        }
    }
    if (descripcion != NULL && descripcion != capa) cad_libera(descripcion);
    return error;
}

namespace {

struct directorio_t {
    std::string ruta;                 // below /DARIVUVU, '/' separated ("" the root)
    std::vector<std::string> ficheros;   // names with their extension
};

std::string texto_entorno(uint16_t n)
{
    // A std::string must not be built from a null pointer, so a missing text becomes an empty one.
    const char *t = msg_texto(MSG_CATALOGO_ENTORNO, n);
    return t != NULL ? t : "";
}

// Every directory of the tree with its DXF files, in name order.
std::vector<directorio_t> lista_arbol(const std::string &raiz)
{
    namespace fs = std::filesystem;
    std::vector<directorio_t> r;
    std::error_code e;
    std::vector<fs::path> dirs = {fs::path(raiz)};
    for (fs::recursive_directory_iterator i(raiz, e), fin; !e && i != fin; i.increment(e))
        if (i->is_directory(e)) dirs.push_back(i->path());
    // The root stays first and only the directories below it are sorted.
    std::sort(dirs.begin() + 1, dirs.end());
    for (const fs::path &d : dirs) {
        directorio_t x;
        x.ruta = d == fs::path(raiz) ? "" : fs::relative(d, raiz, e).generic_string();
        for (const fs::directory_entry &f : fs::directory_iterator(d, e)) {
            std::string ext = f.path().extension().string();
            // The extension is compared in capitals, so "a.dxf" is taken too; the stored name
            // keeps its own case.
            for (char &c : ext) c = (char)toupper((unsigned char)c);
            if (f.is_regular_file(e) && ext == ".DXF") x.ficheros.push_back(f.path().filename().string());
        }
        std::sort(x.ficheros.begin(), x.ficheros.end());
        r.push_back(x);
    }
    return r;
}

// The folders of a detail's path from the detail library down, each made when
// missing (a listed name gets its description); FALSO when one cannot be made.
BOOL crea_directorios(const std::string &ruta, const bloc_escalas_t &l)
{
    char base[VELK_MAX_PATH];
    vplan_nombre_detalle(NULL, base);
    std::string actual = base;
    // The path must begin with the library's own path, as its length is cut off without comparing.
    const std::string resto = ruta.substr(strlen(base));
    size_t p = 0;
    // Only parts followed by a slash are folders, so the file name is left alone:
    // "/DARIVUVU/MUROS/M1.fpl" makes "/DARIVUVU", then "/DARIVUVU/MUROS". Searching from p + 1
    // steps over the leading slash.
    while ((p = resto.find('/', p + 1)) != std::string::npos) {
        actual = std::string(base) + resto.substr(0, p);
        // A folder already there is skipped whole, so its description is not rewritten.
        if (vdir_existe_fichero(actual.c_str())) continue;
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(actual.c_str(), sistema, sizeof sistema);
        std::error_code e;
        // create_directories also returns false when the folder already exists, hence the second
        // test before giving up.
        if (!std::filesystem::create_directories(sistema, e) && !std::filesystem::is_directory(sistema, e)) return FALSO;
        const std::string nombre = actual.substr(actual.find_last_of('/') + 1);
        for (int32_t i = 0; i < l.numDirs; i++)
            if (cad_cadenas_compara(l.descrDir[i].directorio, nombre.c_str()) == 0)
                bib_graba_descripcion(actual.c_str(), l.descrDir[i].descripcion);
    }
    return CIERTO;
}

}   // namespace

// Converts the chosen directories of /DARIVUVU into details under the same relative paths, asking
// first when the library already has that folder.
void bloc_importa_biblioteca(void)
{
    char biblio[VELK_MAX_PATH];
    det_ruta("/DARIVUVU", biblio);
    const BOOL hayBiblio = biblio[0] != '\0' && vdir_existe_fichero(biblio);
    if (!vdir_existe_fichero("/DARIVUVU")) {
        aviso_interno(hayBiblio ? "#2227#" : "#2228#", CIERTO);
        return;
    }
    if (hayBiblio && !di_DlogSiNoEntorno("#2229#")) return;
    char raiz[VELK_MAX_PATH];
    vdir_ruta_sistema("/DARIVUVU", raiz, sizeof raiz);
    std::vector<directorio_t> dirs = lista_arbol(raiz);
    if (dirs.empty()) return;

    const std::string ficheros = texto_entorno(2230);
    std::vector<std::string> etiquetas;
    std::vector<int> estados;
    for (const directorio_t &d : dirs) {
        char t[VELK_MAX_PATH + 64];
        snprintf(t, sizeof t, "%-15s (%3d %s)", ("/DARIVUVU" + (d.ruta.empty() ? "" : "/" + d.ruta)).c_str(),
                 (int)d.ficheros.size(), ficheros.c_str());
        etiquetas.push_back(t);
        // Directories with DXF files start ticked; the dialog gets this array to change and it is
        // read again afterwards.
        estados.push_back(d.ficheros.empty() ? 0 : 1);
    }
    std::vector<const char *> opciones;
    // The pointers are taken only once etiquetas is complete, because growing that vector could
    // move the texts they point to.
    for (const std::string &e : etiquetas) opciones.push_back(e.c_str());
    const char *botones[] = {di_TextoAceptar(Internacional.idioma), di_TextoCancelar(Internacional.idioma)};
    if (di_DlogGeneral("DARIVUVU", 0, "#2225#", 2, botones, (int16_t)opciones.size(), _CajaChequeo, opciones.data(),
                       estados.data(), CIERTO) != 0)
        return;
    std::vector<directorio_t> elegidos;
    // An empty directory is dropped even if it was ticked.
    for (size_t i = 0; i < dirs.size(); i++)
        if (estados[i] != 0 && !dirs[i].ficheros.empty()) elegidos.push_back(dirs[i]);
    if (elegidos.empty()) return;

    progreso_t *p = prg_crea_sin_fichero(bucle_GetVentanaPrincipal(), NULL, "DARIVUVU", (int)elegidos.size() + 3, 30,
                                         FALSO, FALSO, FALSO);
    bloc_escalas_t lista;
    // The result is not needed: without a usable list it stays empty, folders get no description
    // and drawings without their own scale take the default.
    bloc_lee_escalas("/DARIVUVU/ESCALAS.LST", &lista);
    const std::string de = texto_entorno(197), convertido = texto_entorno(2226);
    BOOL parar = FALSO;
    for (const directorio_t &d : elegidos) {
        const std::string nombreDir = "/DARIVUVU" + (d.ruta.empty() ? "" : "/" + d.ruta);
        for (size_t i = 0; i < d.ficheros.size() && !parar; i++) {
            const std::string &f = d.ficheros[i];
            if (p != NULL)
                prg_mensaje_temporal(p, " %-15s (%3d %s %3d)    %s ", nombreDir.c_str(), (int)i + 1, de.c_str(),
                                     (int)d.ficheros.size(), f.c_str());
            // Cut at the first dot, as nombre_base does, so the detail's name is the one looked up
            // in the scale list.
            const std::string base = f.substr(0, f.find('.'));
            std::vector<char> b(base.begin(), base.end());
            b.push_back('\0');
            char fpl[VELK_MAX_PATH] = "";
            // A base name over 8 characters, such as "MUROLARGO", is reported and skipped;
            // det_ruta is only reached with a valid name.
            if (base.size() > 8 || !vdir_nombre_base_valido(b.data()) ||
                !det_ruta((nombreDir + "/" + base + ".fpl").c_str(), fpl)) {
                if (p != NULL)
                    prg_incidencia(p, FALSO, FALSO, 2, " %s/%s: no es un nombre de detalle, no se convierte ",
                                   nombreDir.c_str(), f.c_str());
                continue;
            }
            if (!crea_directorios(fpl, lista)) {
                if (p != NULL)
                    prg_incidencia(p, FALSO, FALSO, 3, " No se puede crear la carpeta de %s: no se convierte ", fpl);
                continue;
            }
            // The result is not used: a drawing that fails does not stop the ones after it.
            bloc_convierte_dxf((nombreDir + "/" + f).c_str(), fpl, lista.numEscalas, lista.escDxf);
            // Cancelling is looked at after a conversion, so the drawing in hand is finished and
            // those already converted stay.
            if (p != NULL && prg_cancelado(&p)) parar = CIERTO;
        }
        // A cancelled directory leaves before its "converted" line is written, but the progress
        // window and the list are still released below.
        if (parar) break;
        if (p != NULL)
            prg_incidencia(p, FALSO, FALSO, 0, " %-15s (%3d %s) <%s> ", nombreDir.c_str(), (int)d.ficheros.size(),
                           ficheros.c_str(), convertido.c_str());
    }
    if (p != NULL) prg_fin(p);
    bloc_libera_escalas(&lista);
}
