// The pictures the tool draws: a map's picture on the grid of the map view, and the
// start picture "000.bmp". Text is set in Liberation Sans, which the programs carry, so
// that no machine draws it in another font; drawing text needs a QGuiApplication.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "tools/map_builder.h"
#include "tools/map_source.h"

// 660 x 660: the unit grid, the axes with their numbers, each site's construction lines,
// the outline of its gauge's unit figure and its labelled disc in the site's colour,
// the forbidden regions shaded, outlined and labelled (DrawRegions, over the lines and
// figures, under the candidates and sites), the candidates as small dark points, the
// title in the bottom-right corner. Labels
// stand clear of the minimum marker, which covers 8 pixels around a candidate.
// The editor lets each layer be hidden; a written picture has them all.
struct TPictureLayers {
  bool grid = true;
  bool axes = true;
  bool lines = true;
  bool figures = true;
  bool candidates = true;
  bool sites = true;
  bool regions = true;

  bool operator==(const TPictureLayers&) const = default;
};
QImage MapPicture(const TMapSource& source, const TBuiltMap& map,
                  const TPictureLayers& layers = {});

// The same picture drawn by the painter, whose coordinates are the picture's pixels: into
// an image, or onto a PDF page in vector form. Lines reach beyond the picture, so a painter
// on a larger page clips to it.
void DrawMap(QPainter& painter, const TMapSource& source, const TBuiltMap& map,
             const TPictureLayers& layers = {});

// The picture in its parts, as MapPicture draws them one on the other, for the editor,
// which keeps the ground of all sites but the one being moved: the ground (grid, title,
// axes, and the construction lines and unit figures of the sites shown, numbered from
// 1, then the regions); one more site's lines and figure; and on top the candidates and the
// sites' discs.
// A site without pixels is never drawn.
QImage MapGround(const TMapSource& source, const TBuiltMap& map, const TPictureLayers& layers,
                 const std::vector<bool>& shown);
void DrawSiteShapes(QImage& picture, const TMapSource& source, const TBuiltMap& map,
                    const TPictureLayers& layers, int site);
void DrawMapTop(QImage& picture, const TMapSource& source, const TBuiltMap& map,
                const TPictureLayers& layers);

// Every point the picture draws for the site (its disc, its unit figure, its
// construction lines) has a pixel. A site far off the map (x = 1E10) has none, and the
// picture leaves it out.
bool SiteHasPixels(const TSite& site);

// The text in the colour on a white halo that keeps it readable across lines and grid,
// beginning at the point on its baseline.
void DrawHaloText(QPainter& painter, QPointF baseline, const QString& text, const QFont& font,
                  const QColor& colour);

// The map point in the picture, unrounded: a level curve runs between the pixels exactly
// where f reaches its level.
QPointF PicturePoint(TPoint p);

// Liberation Sans at the size, unhinted, so that its glyphs are the same everywhere.
QFont PictureFont(int pixels, bool bold);

// Liberation Mono, the same way, for the program's listing on the worksheet.
QFont ListingFont(int pixels);

// The program's name and how to begin, on the faint grid of a map.
QImage StartPicture();

// The bytes of the picture's file in the format that the path's suffix names (".bmp",
// ".png"); raises the file-create failure for a suffix of no format.
std::string PictureBytes(const QImage& picture, const std::string& path);

// Writes those bytes in place of the file (ReplaceFileBytes); raises the file-create
// failure when that fails.
void SavePicture(const QImage& picture, const std::string& path);
